#include "shell/window_look.h"

#include <QDialog>
#include <QPalette>
#include <QWidget>

#include "shell/twips.h"

namespace tp {

namespace {
// A font that sets its weight only when it is bold: a child given it keeps
// the weight its parent gives it (the options in a bold frame are bold).
QFont font(const char* family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  if (bold) font.setBold(true);
  return font;
}
}  // namespace

void installFontSubstitutes() {
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
}

QFont verdana(double points, bool bold) {
  QFont face = font("Verdana", pt(points), bold);
  face.setBold(bold);
  return face;
}

QFont courierNew(double points, bool bold) {
  QFont mono = font("Courier New", pt(points), bold);
  mono.setStyleHint(QFont::Monospace);
  return mono;
}

QFont comicSans(double points, bool bold) { return font("Comic Sans MS", pt(points), bold); }

QFont verdanaAtDesignSize(double points, bool bold) { return font("Verdana", points, bold); }

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void fillWithWindowBlue(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, colour::kWindowBlue);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void setDialogLook(QDialog& dialog, CloseBox closeBox) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint;
  // Without its close box the title bar must be asked for item by item.
  flags |= closeBox == CloseBox::Shown ? Qt::WindowCloseButtonHint : Qt::CustomizeWindowHint;
  dialog.setWindowFlags(flags);
  dialog.setModal(true);
}

}  // namespace tp
