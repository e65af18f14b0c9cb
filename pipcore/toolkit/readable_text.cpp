#include "pipcore/toolkit/readable_text.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tp::pipcore {

namespace {

constexpr const char* kRole = "pipcoreRole";
constexpr const char* kCurrent = "pipcoreCurrent";

class StandIn final : public QAccessibleWidget {
 public:
  explicit StandIn(QWidget* widget)
      : QAccessibleWidget(widget, static_cast<QAccessible::Role>(widget->property(kRole).toInt())) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (role() == QAccessible::ListItem) {
      s.selectable = true;
      s.selected = widget()->property(kCurrent).toBool();
    }
    return s;
  }
};

QAccessibleInterface* standInFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object || !object->isWidgetType() || !object->property(kRole).isValid())
    return nullptr;
  return new StandIn(static_cast<QWidget*>(object));
}

}  // namespace

void setReadableRole(QWidget& widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(&standInFactory);
    return true;
  }();
  (void)installed;
  widget.setProperty(kRole, static_cast<int>(role));
}

QWidget* addReadableText(QWidget& parent, const QRect& box, const QString& text, QAccessible::Role role) {
  auto* standIn = new QWidget(&parent);
  standIn->setObjectName("pipcore_readable");
  setReadableRole(*standIn, role);
  standIn->setAttribute(Qt::WA_TransparentForMouseEvents);
  standIn->setGeometry(box);
  standIn->setAccessibleName(text);
  standIn->show();
  return standIn;
}

void setReadableCurrent(QWidget& standIn, bool current) {
  if (standIn.property(kCurrent).toBool() == current) return;
  standIn.setProperty(kCurrent, current);
  QAccessible::State selected;
  selected.selected = true;
  QAccessibleStateChangeEvent change(&standIn, selected);
  QAccessible::updateAccessibility(&change);
}

}  // namespace tp::pipcore
