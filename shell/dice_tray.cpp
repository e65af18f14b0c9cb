/*
 * Lays out six dice on a strip of felt, paints the strip and reports mouse releases on it. Each
 * die is a child widget that paints its own background, so a colour change has to reach the dice
 * as well as the tray.
 */
#include "shell/dice_tray.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/die_view.h"
#include "shell/key_codes.h"
#include "shell/twips.h"

namespace tp {

namespace {
constexpr int kDieTop = 45;
constexpr int kDieSize = 816;
}  // namespace

DiceTray::DiceTray(int firstIndex, const DiceClip& clip, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int i = 0; i < 6; ++i) {
    // Indexes run on from firstIndex: 10 gives dice 10 to 15. The tray is their parent and deletes
    // them.
    auto* die = new DieView(firstIndex + i, clip, this);
    die->setGeometry(twRect(kDieLeftTwips[static_cast<size_t>(i)], kDieTop, kDieSize, kDieSize));
    dice_[static_cast<size_t>(i)] = die;
  }
}

void DiceTray::setBackColour(const QColor& colour) {
  back_ = colour;
  for (DieView* die : dice_) die->setBackColour(colour);
  update();
}

void DiceTray::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), back_);
  // A sunken felt edge: dark along the top and left, light along the bottom and right.
  p.setPen(QPen(back_.darker(170), 1));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(QPen(back_.lighter(150), 1));
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void DiceTray::mouseReleaseEvent(QMouseEvent* event) {
  // Pixels become twips at 15 to one: (4, 10) is reported as (60, 150).
  const QPointF at = event->position() * 15.0;
  emit released(mouseButtonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(at.x()),
                static_cast<float>(at.y()));
}

}  // namespace tp
