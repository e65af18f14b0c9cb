#include "shell/frame_box.h"

#include <QPainter>
#include <QPainterPath>

namespace tp {

FrameBox::FrameBox(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
  // A screen reader names the group by the title it draws.
  setAccessibleName(title);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font());
  const QFontMetrics fm(font());
  const qreal edge = fm.height() / 2.0;
  const QRectF panel = QRectF(rect()).adjusted(0.5, edge, -0.5, -0.5);

  QPainterPath body;
  body.addRoundedRect(panel, 6, 6);
  p.fillPath(body, QColor(0, 40, 110, 60));
  // The border, broken where the title sits.
  const QRectF titleRect(10, 0, fm.horizontalAdvance(title_) + 8, fm.height());
  p.save();
  p.setClipRegion(QRegion(rect()).subtracted(titleRect.toAlignedRect()));
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
  p.drawPath(body);
  p.restore();
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(titleRect, Qt::AlignCenter, title_);
}

}  // namespace tp
