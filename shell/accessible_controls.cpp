#include "shell/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>
#include <functional>

#include "shell/board_view.h"
#include "shell/clickable_label.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/style_box.h"

namespace tp {

namespace {

constexpr const char* kKeyBinding = "tpKeyBinding";

// A caption without its mnemonic marks: "&Reset" says "Reset", "&&" says "&".
QString withoutMnemonic(const QString& caption) {
  QString said;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    said += caption[i];
  }
  return said;
}

// What every control here shares: its action runs after the screen reader's
// call has returned (as Qt's own buttons click), so an action that opens a
// modal window does not hold the caller; its keys come from setKeyBinding.
class GameControl : public QAccessibleWidget {
 public:
  GameControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QStringList actionNames() const override {
    QStringList names;
    if (!mainAction().isEmpty()) names << mainAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action.isEmpty() || action != mainAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!widget()->isEnabled()) return;
    QMetaObject::invokeMethod(widget(), deed(), Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    const QString keys = widget()->property(kKeyBinding).toString();
    if (action == mainAction() && !keys.isEmpty()) return {keys};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 protected:
  // The action a key or a click does, or none.
  virtual QString mainAction() const { return pressAction(); }
  // What it does, holding the control only (the queued call is dropped with it).
  virtual std::function<void()> deed() const = 0;
};

class PipButtonAccess final : public GameControl {
 public:
  explicit PipButtonAccess(PipButton* button) : GameControl(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return withoutMnemonic(button()->text());
    if (t == QAccessible::Description && own.isEmpty()) return button()->toolTip();
    return own;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isDown();
    return s;
  }

 protected:
  std::function<void()> deed() const override {
    return [button = button()] { button->animateClick(); };
  }

 private:
  PipButton* button() const { return static_cast<PipButton*>(widget()); }
};

class ClickableLabelAccess final : public GameControl {
 public:
  explicit ClickableLabelAccess(ClickableLabel* label) : GameControl(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    switch (label()->kind()) {
      case ClickableLabel::Kind::Button: return QAccessible::Button;
      case ClickableLabel::Kind::CheckBox: return QAccessible::CheckBox;
      case ClickableLabel::Kind::RadioButton: return QAccessible::RadioButton;
      case ClickableLabel::Kind::Label: break;
    }
    return QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return withoutMnemonic(label()->text());
    return own;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const ClickableLabel::Kind kind = label()->kind();
    if (kind == ClickableLabel::Kind::CheckBox || kind == ClickableLabel::Kind::RadioButton) {
      s.checkable = true;
      s.checked = label()->isChecked();
    }
    return s;
  }

 protected:
  QString mainAction() const override {
    switch (label()->kind()) {
      case ClickableLabel::Kind::Button: return pressAction();
      case ClickableLabel::Kind::CheckBox:
      case ClickableLabel::Kind::RadioButton: return toggleAction();
      case ClickableLabel::Kind::Label: break;
    }
    return {};
  }
  std::function<void()> deed() const override {
    return [label = label()] { label->click(); };
  }

 private:
  ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

// A die is pressed to set it aside (or, kept, to take it back), as a click on it does.
class DieAccess final : public GameControl {
 public:
  explicit DieAccess(DieView* die) : GameControl(die, QAccessible::Button) {}

 protected:
  QString mainAction() const override { return die()->face() == 0 ? QString() : pressAction(); }
  std::function<void()> deed() const override {
    return [die = die()] { die->click(); };
  }

 private:
  DieView* die() const { return static_cast<DieView*>(widget()); }
};

// Named by its player; the style it shows is its value and description; its action opens the list.
class StyleBoxAccess final : public GameControl {
 public:
  explicit StyleBoxAccess(StyleBox* box) : GameControl(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value || t == QAccessible::Description) return box()->currentText();
    return QAccessibleWidget::text(t);
  }

 protected:
  QString mainAction() const override { return showMenuAction(); }
  std::function<void()> deed() const override {
    return [box = box()] { box->showPopup(); };
  }

 private:
  StyleBox* box() const { return static_cast<StyleBox*>(widget()); }
};

QAccessibleInterface* gameControlFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("tp::PipButton")) return new PipButtonAccess(static_cast<PipButton*>(widget));
  if (className == QLatin1String("tp::ClickableLabel"))
    return new ClickableLabelAccess(static_cast<ClickableLabel*>(widget));
  if (className == QLatin1String("tp::DieView")) return new DieAccess(static_cast<DieView*>(widget));
  if (className == QLatin1String("tp::StyleBox")) return new StyleBoxAccess(static_cast<StyleBox*>(widget));
  // The game's window is a frame, the board in it a panel of controls.
  if (className == QLatin1String("tp::FrmMain")) return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String("tp::BoardView")) return new QAccessibleWidget(widget, QAccessible::Pane);
  // A titled frame of options is their group, named by its title.
  if (className == QLatin1String("tp::FrameBox")) return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void setKeyBinding(QWidget& control, const QString& keys) { control.setProperty(kKeyBinding, keys); }

void installAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&gameControlFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tp
