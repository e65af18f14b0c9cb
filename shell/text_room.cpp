#include "shell/text_room.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "shell/frame_box.h"
#include "shell/pip_button.h"

namespace tp {

namespace {

int labelWidth(const QLabel& label) {
  if (label.text().isEmpty() || label.wordWrap()) return 0;
  const QFontMetrics fm(label.font());
  const int frame = label.width() - label.contentsRect().width();
  return fm.size(Qt::TextShowMnemonic, label.text()).width() + frame + 2 * label.margin() + std::max(0, label.indent());
}

int listWidth(const QListWidget& list) {
  const QFontMetrics fm(list.font());
  int widest = 0;
  for (int row = 0; row < list.count(); ++row) widest = std::max(widest, fm.horizontalAdvance(list.item(row)->text()));
  if (widest == 0) return 0;
  const int scrollBar = list.verticalScrollBar()->isVisibleTo(&list) ? list.verticalScrollBar()->width() : 0;
  return widest + 2 * list.frameWidth() + 2 * list.spacing() + scrollBar + 8;
}

// A game button breaks its caption into lines where it is tall enough; else it needs one line.
int pipWidth(const PipButton& button) {
  if (button.text().isEmpty()) return 0;
  const QFontMetrics fm(button.font());
  const QRect face = button.rect().adjusted(2, 2, -2, -2);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  const QRect wrapped = fm.boundingRect(QRect(0, 0, face.width(), 100000), flags, button.text());
  if (wrapped.width() <= face.width() && wrapped.height() <= face.height()) return button.width();
  return fm.size(Qt::TextShowMnemonic, button.text()).width() + 8;
}

// The factor `control` must widen by: its text's width over its own, or 1.
double shortfall(const QWidget& control) {
  const int needs = textWidth(control);
  return control.width() > 0 && needs > control.width() ? static_cast<double>(needs) / control.width() : 1.0;
}

void stretchChildren(QWidget& parent, double factor) {
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect g = child->geometry();
    const auto label = qobject_cast<const QLabel*>(child);
    if (label && label->text().isEmpty()) {
      // A picture or a colour square keeps its shape, at its place in the wider layout.
      const int centre = static_cast<int>(std::lround((g.x() + g.width() / 2.0) * factor));
      child->move(centre - g.width() / 2, g.y());
      continue;
    }
    const int left = static_cast<int>(std::lround(g.x() * factor));
    const int right = static_cast<int>(std::lround((g.x() + g.width()) * factor));
    child->setGeometry(left, g.y(), right - left, g.height());
    // A control of a layout manager is placed by it; one at a fixed place carries its own.
    if (!child->layout()) stretchChildren(*child, factor);
  }
}

}  // namespace

int textWidth(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return labelWidth(*label);
  if (const auto* group = qobject_cast<const FrameBox*>(&control)) {
    // The title breaks the border ten pixels in, with room either side.
    return group->title().isEmpty() ? 0 : QFontMetrics(group->font()).horizontalAdvance(group->title()) + 26;
  }
  if (const auto* pip = qobject_cast<const PipButton*>(&control)) return pipWidth(*pip);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return button->text().isEmpty() ? 0 : button->sizeHint().width();
  if (const auto* list = qobject_cast<const QListWidget*>(&control)) return listWidth(*list);
  if (const auto* box = qobject_cast<const QComboBox*>(&control)) return box->count() > 0 ? box->sizeHint().width() : 0;
  return 0;
}

void widenToText(QWidget& control, Qt::Alignment anchor, const QRect& room) {
  const QRect g = control.geometry();
  const int needs = textWidth(control);
  if (needs <= g.width()) return;
  QRect wider = g;
  if (anchor & Qt::AlignLeft) {
    wider.setRight(g.left() + needs - 1);
  } else if (anchor & Qt::AlignRight) {
    wider.setLeft(g.right() - needs + 1);
  } else {
    wider.setLeft(g.center().x() - needs / 2);
    wider.setWidth(needs);
  }
  if (room.isValid()) {
    wider.setLeft(std::max(wider.left(), room.left()));
    wider.setRight(std::min(wider.right(), room.right()));
  }
  control.setGeometry(wider);
}

void shrinkToFit(QLabel& label, qreal smallestPoints) {
  QFont font = label.font();
  while (font.pointSizeF() > smallestPoints &&
         QFontMetrics(font).horizontalAdvance(label.text()) > label.contentsRect().width()) {
    font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() - 0.5));
    label.setFont(font);
  }
}

int growDownToText(QLabel& label) {
  const int extra = label.heightForWidth(label.width()) - label.height();
  if (extra <= 0) return 0;
  QWidget* window = label.window();
  const int below = label.geometry().bottom();
  for (QWidget* control : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != &label && !control->isWindow() && control->y() > below)
      control->move(control->x(), control->y() + extra);
  }
  label.resize(label.width(), label.height() + extra);
  if (window->minimumHeight() == window->maximumHeight())
    window->setFixedHeight(window->height() + extra);
  else
    window->resize(window->width(), window->height() + extra);
  return extra;
}

double stretchToTexts(QWidget& layout) {
  double factor = 1.0;
  for (const QWidget* control : layout.findChildren<QWidget*>()) {
    if (!control->isWindow()) factor = std::max(factor, shortfall(*control));
  }
  if (factor == 1.0) return factor;
  const int width = static_cast<int>(std::lround(layout.width() * factor));
  if (layout.minimumWidth() == layout.maximumWidth())
    layout.setFixedWidth(width);
  else
    layout.resize(width, layout.height());
  stretchChildren(layout, factor);
  return factor;
}

}  // namespace tp
