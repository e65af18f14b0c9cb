#include "shell/clickable_label.h"

#include <QMouseEvent>

#include "shell/window_look.h"

namespace tp {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

ClickableLabel* makeTickBox(QWidget* parent, const QRect& geometry) {
  auto* box = new ClickableLabel(QString(), parent);
  box->setGeometry(geometry);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(verdana(8.25, true));
  box->setAutoFillBackground(true);
  box->setFrameShape(QFrame::Box);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, colour::kWhite);
  palette.setColor(QPalette::WindowText, colour::kNavy);
  box->setPalette(palette);
  box->setCursor(Qt::PointingHandCursor);
  return box;
}

void setTicked(QLabel* box, bool ticked) {
  if (ticked)
    box->setText(kCheckMark);
  else
    box->clear();
}

}  // namespace tp
