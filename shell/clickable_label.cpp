/*
 * Makes a QLabel act as a button, check box or radio button, with the kind set by makeControl
 * deciding how it takes keys and how it is painted. The mouse, the keys and click() all end in the
 * clicked signal. A click does not tick a box by itself: setTicked does that, and the label's text
 * is the only record of the checked state. A box and its caption share one focus, so both are
 * repainted when it comes or goes.
 */
#include "shell/clickable_label.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "shell/keyboard_focus.h"
#include "shell/window_look.h"

namespace tp {

// A radio button ignores `focus` and starts out of the Tab order, so Tab passes a whole row by
// until setTicked has ticked one of its buttons.
void ClickableLabel::makeControl(Kind kind, Qt::FocusPolicy focus) {
  kind_ = kind;
  // A row of radio buttons is one Tab stop, at the one ticked (setTicked).
  setFocusPolicy(kind == Kind::Label ? Qt::NoFocus : kind == Kind::RadioButton ? Qt::ClickFocus : focus);
}

// The name is read from the caption once, so a caption whose text changes later must be set again.
// The caption must not be null.
void ClickableLabel::setCaption(ClickableLabel* caption) {
  caption_ = caption;
  caption->setFocusProxy(this);
  setAccessibleName(caption->text());
}

// The arrow keys call this on another label, which may be disabled, hence the test.
void ClickableLabel::click() {
  if (isEnabled()) emit clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  if (kind_ == Kind::Label) {
    QLabel::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A key held down clicks once; its repeats are swallowed.
      if (!event->isAutoRepeat()) click();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (kind_ == Kind::RadioButton) {
        const int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
        // An arrow selects as well as moves: the neighbour is clicked and then given the focus.
        // Alone in its row, a button keeps both.
        if (ClickableLabel* next = neighbour(step)) {
          next->click();
          next->setFocus(Qt::TabFocusReason);
        }
        return;
      }
      break;
    default: break;
  }
  QLabel::keyPressEvent(event);
}

// A row is all the visible radio buttons under one parent, in the order of its children, so two
// separate rows need two parents. Gives null if this label is not among them or is the only one.
ClickableLabel* ClickableLabel::neighbour(int step) const {
  QList<ClickableLabel*> row;
  for (QObject* sibling : parent()->children()) {
    auto* label = qobject_cast<ClickableLabel*>(sibling);
    if (label && label->kind_ == Kind::RadioButton && label->isVisibleTo(parentWidget())) row << label;
  }
  const int at = static_cast<int>(row.indexOf(const_cast<ClickableLabel*>(this)));
  if (at < 0 || row.size() < 2) return nullptr;
  // Adding the size keeps the index from going negative: from the first of three, step -1 gives (0
  // - 1 + 3) % 3 = 2, the last.
  return row[(at + step + static_cast<int>(row.size())) % static_cast<int>(row.size())];
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
  if (kind_ == Kind::Label) {
    QLabel::paintEvent(event);
  } else {
    // The text as a plain label draws it: a label that takes focus would set it a pixel higher.
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()) | Qt::TextForceLeftToRight, palette(),
                          isEnabled(), text(), foregroundRole());
  }
  // A caption has the focus while its box has it (its focus proxy).
  if (!hasFocus() || (kind_ == Kind::Label && !focusProxy())) return;
  // The painter used for the text is gone by now; a widget takes only one at a time.
  QPainter p(this);
  // A label without a fill of its own stands on the game's blue (or the board's dark title strip).
  drawFocusRing(p, QRectF(rect()), 2.5, autoFillBackground() ? palette().color(backgroundRole()) : colour::kWindowBlue);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
  // The caption draws its ring from this box's focus but gets no focus event of its own.
  if (caption_) caption_->update();
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
  if (caption_) caption_->update();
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
  box->makeControl(ClickableLabel::Kind::CheckBox);
  return box;
}

void setTicked(QLabel* box, bool ticked) {
  auto* control = qobject_cast<ClickableLabel*>(box);
  // This comes before the early return, so a button whose mark is already right still gets its
  // focus policy, for example after makeControl has reset it. The other buttons of the row are not
  // touched: each needs its own call.
  if (control && control->kind() == ClickableLabel::Kind::RadioButton)
    control->setFocusPolicy(ticked ? Qt::StrongFocus : Qt::ClickFocus);
  if (isTicked(box) == ticked) return;
  if (ticked)
    box->setText(kCheckMark);
  else
    box->clear();
  // The event names the state that changed, not its new value, so `checked` is set for unticking
  // too.
  QAccessible::State checked;
  checked.checked = true;
  QAccessibleStateChangeEvent change(box, checked);
  QAccessible::updateAccessibility(&change);
}

}  // namespace tp
