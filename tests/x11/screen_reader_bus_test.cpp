// What a screen reader hears while a game runs: each change of the turn score, the current
// player and the status line reaches the accessibility bridge as a name change of its
// control, once, with the new text. CTest runs these on a private D-Bus session with the
// accessibility bus (tests/a11y/with_accessibility_bus.sh); without one they skip.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <utility>
#include <vector>

#include "shell/frm_main.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

// The name changes Qt sends while it lives, as the bridge to the screen reader receives them.
class NameChanges {
 public:
  NameChanges() : previous_(QAccessible::installUpdateHandler(&record)) { recorder_ = this; }
  ~NameChanges() {
    QAccessible::installUpdateHandler(previous_);
    recorder_ = nullptr;
  }
  NameChanges(const NameChanges&) = delete;
  NameChanges& operator=(const NameChanges&) = delete;

  // The names announced for `object`, in order.
  std::vector<QString> of(QObject* object) const {
    std::vector<QString> names;
    for (const auto& [sender, name] : changes_) {
      if (sender == object) names.push_back(name);
    }
    return names;
  }

 private:
  static void record(QAccessibleEvent* event) {
    if (!recorder_ || event->type() != QAccessible::NameChanged) return;
    QAccessibleInterface* face = event->accessibleInterface();
    recorder_->changes_.emplace_back(event->object(), face ? face->text(QAccessible::Name) : QString());
  }

  static inline NameChanges* recorder_ = nullptr;
  QAccessible::UpdateHandler previous_;
  std::vector<std::pair<QObject*, QString>> changes_;
};

// The bridge switches itself on once it has found the accessibility bus.
bool accessibilityActive() {
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return QAccessible::isActive();
}

TEST(ScreenReaderBus, ChangesOfTurnScorePlayerAndStatusAreAnnouncedOnceEach) {
  REQUIRE_X_SERVER();
  AppFixture f;
  if (!accessibilityActive()) GTEST_SKIP() << "no accessibility bus (run through tests/a11y/with_accessibility_bus.sh)";
  BoardView& w = f.board();
  const NameChanges announced;
  w.setTurnScore(350);
  w.setTurnScore(400);
  w.setPlayerName("Ann");
  w.setStatus("Select Dice.");
  w.setStatus("Roll the dice.");
  EXPECT_EQ(announced.of(control<QLabel>(w, "lblTurnScore")),
            (std::vector<QString>{"Score this turn: 350", "Score this turn: 400"}));
  EXPECT_EQ(announced.of(control<QLabel>(w, "lblPlayer")), std::vector<QString>{"Current player: Ann"});
  EXPECT_EQ(announced.of(control<QLabel>(w, "lblStatus")), (std::vector<QString>{"Select Dice.", "Roll the dice."}));
  w.setStatus("Roll the dice.");
  EXPECT_EQ(announced.of(control<QLabel>(w, "lblStatus")).size(), 2u) << "an unchanged line is not said again";
}

}  // namespace
}  // namespace tp::test
