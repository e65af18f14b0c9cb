/*
 * Draws one die place and turns mouse releases, Space, Enter and click() into the same released
 * signal, with positions in twips at 15 to the pixel. setFace drives the rest: the face decides
 * the picture, whether Tab stops here, the key binding and the spoken name. A face of 0 leaves
 * just the background.
 */
#include "shell/die_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/accessible_controls.h"
#include "shell/dice_clip.h"
#include "shell/key_codes.h"
#include "shell/keyboard_focus.h"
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
  // Tab reaches a die that is there; its face's key sets it aside too.
  setFocusPolicy(face_ == 0 ? Qt::NoFocus : Qt::TabFocus);
  // Places numbered 10 and up get no key, nor does an empty place.
  setKeyBinding(*this, face_ == 0 || index_ >= 10 ? QString() : QString::number(face_));
  // Screen readers hear the new face at once (a name change is announced).
  setAccessibleName(dieAccessibleName(index_, face_, scores_));
  update();
}

// Changes only the spoken name; nothing painted depends on it, so no repaint is asked for.
void DieView::setScores(bool scores) {
  if (scores == scores_) return;
  scores_ = scores;
  setAccessibleName(dieAccessibleName(index_, face_, scores_));
}

void DieView::click() {
  if (!isEnabled()) return;
  // A die 60 pixels wide reports x = 30 * 15 = 450.
  const QPointF middle = QRectF(rect()).center() * 15.0;
  emit released(index_, 1, 0, static_cast<float>(middle.x()), static_cast<float>(middle.y()));
}

void DieView::setBackColour(const QColor& colour) {
  back_ = colour;
  update();
}

void DieView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The constructor promises opaque painting, so Qt erases nothing first: this fill must cover the
  // whole widget, even with no die.
  p.fillRect(rect(), back_);
  if (face_ < 1 || face_ > 6 || clip_.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(QRectF(rect()), clip_.face(face_));
  if (hasFocus()) drawFocusRing(p, QRectF(rect()), 4, back_);
}

void DieView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Auto-repeat is left out, so holding the key down presses the die once.
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DieView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void DieView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void DieView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position() * 15.0;
  emit released(index_, mouseButtonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(at.x()),
                static_cast<float>(at.y()));
}

}  // namespace tp
