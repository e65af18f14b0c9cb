/*
 * Paints a push button by hand and leaves press and release handling to QAbstractButton. The
 * colour setters and hover events store their state and call update(); paintEvent later reads it
 * along with the down, enabled and focus states. It paints from back to front: shadow, lit face,
 * gloss, rim, focus ring, caption.
 */
#include "shell/pip_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "shell/keyboard_focus.h"

namespace tp {

PipButton::PipButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent),
      back_(QApplication::palette().color(QPalette::Button)),
      fore_(QApplication::palette().color(QPalette::ButtonText)) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
}

void PipButton::setBackColour(const QColor& colour) {
  back_ = colour;
  update();
}

void PipButton::setForeColour(const QColor& colour) {
  fore_ = colour;
  update();
}

QSize PipButton::sizeHint() const {
  const QFontMetrics fm(font());
  // Measured as a single line, with 12 pixels spare at each side and 7 above and below.
  return QSize(fm.horizontalAdvance(text()) + 24, fm.height() + 14);
}

void PipButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void PipButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

// As on any desktop button, Enter clicks the button that has the focus.
void PipButton::keyPressEvent(QKeyEvent* event) {
  // Auto-repeats of a held key go on to the base class, so holding Enter doesn't click again from
  // here.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void PipButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool down = isDown();
  const bool enabled = isEnabled();
  // The inset leaves room inside the widget for the shadow, which reaches 1.2 lower, and for the
  // outer half of the rim.
  const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  // A button 24 high has a face of 21 and a radius of 5.25; from 35 high the radius stays at 8.
  const qreal radius = std::min<qreal>(8.0, r.height() / 4.0);

  // A soft drop shadow under a raised face; a pressed face sinks into it.
  if (!down) {
    QPainterPath shadow;
    shadow.addRoundedRect(r.translated(0, 1.2), radius, radius);
    p.fillPath(shadow, QColor(0, 0, 0, enabled ? 70 : 30));
  }
  const QRectF face = down ? r.translated(0, 1) : r;
  QColor base = back_;
  if (!enabled)
    base = QColor::fromHsvF(base.hsvHueF(), base.hsvSaturationF() * 0.35, base.valueF() * 0.92 + 0.05);
  else if (hovered_ && !down)
    base = base.lighter(106);

  QLinearGradient light(face.topLeft(), face.bottomLeft());
  // Pressing swaps the light: darker at the top, lighter at the bottom.
  light.setColorAt(0.0, down ? base.darker(108) : base.lighter(122));
  light.setColorAt(0.48, base);
  light.setColorAt(1.0, down ? base.lighter(104) : base.darker(118));
  QPainterPath body;
  body.addRoundedRect(face, radius, radius);
  p.fillPath(body, light);

  // A thin gloss along the top edge and a darker rim.
  QPainterPath gloss;
  // Cutting 55% off the bottom leaves about the top 45%, where the sheen fades out.
  gloss.addRoundedRect(face.adjusted(2, 2, -2, -face.height() * 0.55), radius * 0.8, radius * 0.8);
  QLinearGradient sheen(face.topLeft(), QPointF(face.left(), face.top() + face.height() * 0.45));
  sheen.setColorAt(0.0, QColor(255, 255, 255, down ? 30 : 90));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(gloss, sheen);
  p.setPen(QPen(base.darker(enabled ? 170 : 130), 1.2));
  p.drawPath(body);

  if (hasFocus()) drawFocusRing(p, face.adjusted(2.5, 2.5, -2.5, -2.5), radius * 0.7, base);

  QColor ink = fore_;
  if (!enabled) ink = QColor(ink.red(), ink.green(), ink.blue(), 110);
  p.setPen(ink);
  p.setFont(font());
  // "&&" in a caption shows one "&", as on every desktop button.
  p.drawText(face, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

}  // namespace tp
