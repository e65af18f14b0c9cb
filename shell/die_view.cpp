#include "shell/die_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/dice_clip.h"
#include "shell/key_codes.h"
#include "shell/screen_reader.h"

namespace tp {

int mouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

DieView::DieView(int index, const DiceClip& clip, QWidget* parent) : QWidget(parent), index_(index), clip_(clip) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DieView::setFace(int face) {
  if (face == face_) return;
  face_ = face;
  // Screen readers hear the new face at once (a name change is announced).
  setAccessibleName(dieAccessibleName(index_, face_));
  update();
}

void DieView::setBackColour(const QColor& colour) {
  back_ = colour;
  update();
}

void DieView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  if (face_ < 1 || face_ > 6 || clip_.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(QRectF(rect()), clip_.face(face_));
}

void DieView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position() * 15.0;
  emit released(index_, mouseButtonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(at.x()),
                static_cast<float>(at.y()));
}

}  // namespace tp
