#include "shell/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <map>

#include "diagnostics/os_version.h"
#include "shell/pip_button.h"

namespace tp {

QColor get_back_for_dice(const QString& name) {
  static const std::map<QString, QColor> kTrays = {
      {"Antique", QColor(166, 2, 2)},     {"Blue", QColor(0, 80, 0)},       {"Bright", QColor(0, 109, 193)},
      {"Bubbles", QColor(0, 128, 255)},   {"Cartoon", QColor(2, 127, 255)}, {"Clouds", QColor(2, 127, 255)},
      {"Digital", QColor(0, 0, 0)},       {"Green", QColor(166, 2, 2)},     {"Hearts", QColor(0, 80, 0)},
      {"Ivory", QColor(114, 64, 5)},      {"Marbles", QColor(128, 128, 255)}, {"Red", QColor(0, 80, 0)},
      {"Roman", QColor(243, 142, 23)},    {"Spheres", QColor(0, 80, 0)},    {"White", QColor(166, 2, 2)},
      {"OneFive", QColor(0, 80, 0)}};
  const auto found = kTrays.find(name);
  return found == kTrays.end() ? QColor(0, 0, 0) : found->second;
}

void installFontSubstitutes() {
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
}

QFont verdana(double points, bool bold) {
  QFont font("Verdana");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void AdjustButtonColours(QWidget* form) {
  // Only an old desktop with its visual themes on would keep the buttons' own colours.
  if (GetOSVersion() == "WinXP") return;
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (PipButton* button : form->findChildren<PipButton*>()) button->setBackColour(face);
}

}  // namespace tp
