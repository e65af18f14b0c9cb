// Where windows open over the main window under a real window manager
// (openbox frames each with a title bar), and keyboard focus a player can see.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/keyboard_focus.h"
#include "shell/options/options_panel.h"
#include "shell/pip_button.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/twips.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/input_script.h"
#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

TEST(Placement, TheCongratulationsWindowCoversTheMainWindowExactly) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  FrmCongrats congrats(main, "Ann", f.pacer, f.sounds());
  congrats.Form_Load();
  QRect frame;
  QRect inner;
  AppFixture::onNextModal([&](QDialog* dialog) {
    // The window manager frames and places it shortly after it shows.
    (void)QTest::qWaitFor([&] { return dialog->frameGeometry() == main.frameGeometry(); }, 3000);
    frame = dialog->frameGeometry();
    inner = dialog->geometry();
    dismissModal(dialog);
  });
  congrats.exec();
  EXPECT_EQ(inner, main.geometry());
  EXPECT_EQ(frame, main.frameGeometry());
  EXPECT_GT(main.geometry().top(), main.frameGeometry().top()) << "the window manager drew no title bar";
}

TEST(Placement, TheNewGameDialogOpensInTheSamePlaceEveryTime) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  const int expectedTop = main.geometry().top() + tw(1550);
  std::vector<int> tops;
  for (int opening = 0; opening < 3; ++opening) {
    AppFixture::onNextModal([&](QDialog* dialog) {
      EXPECT_TRUE(waitUntilActive(dialog));
      (void)QTest::qWaitFor([&] { return dialog->geometry().top() == expectedTop; }, 3000);
      settle();  // room for a late move by the window manager
      tops.push_back(dialog->geometry().top());
      dialog->reject();
    });
    f.flow().mnuNewGame_Click();
  }
  EXPECT_EQ(tops, std::vector<int>(3, expectedTop));
}

// Pixels of the focus ring's colour inside `area` of the window's picture.
int ringPixels(const QImage& picture, const QRect& area, const QColor& ring) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::abs(c.red() - ring.red()) + std::abs(c.green() - ring.green()) + std::abs(c.blue() - ring.blue()) < 90) {
        ++count;
      }
    }
  }
  return count;
}

// Tab from Play enters the players' options at the chosen one, and the focus
// shows as a ring that stands out from the dialog's blue.
TEST(KeyboardFocus, TabEntersTheOptionsAtTheChosenOneAndShowsPlainly) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  bool checked = false;
  AppFixture::onNextModal([&](QDialog* dialog) {
    auto& d = *qobject_cast<FrmNewGame*>(dialog);
    EXPECT_TRUE(waitUntilActive(&d));
    controlAt<QRadioButton>(d, "optNumPlayers", 2)->setChecked(true);
    control<PipButton>(d, "cmdPlay")->setFocus();
    QRadioButton* three = controlAt<QRadioButton>(d, "optNumPlayers", 2);
    const QRect area(three->mapTo(&d, QPoint(0, 0)), three->size());
    const QColor ring = focusRingColour(d.palette().color(QPalette::Window));
    const int before = ringPixels(d.grab().toImage(), area, ring);
    // Tab round from Play to the players' options: the first of them it meets.
    QWidget* met = nullptr;
    for (int tabs = 0; tabs < 40 && !met; ++tabs) {
      EXPECT_TRUE(typeKeys({"Tab"}));
      settle();
      for (size_t i = 0; i < 8; ++i) {
        QRadioButton* option = controlAt<QRadioButton>(d, "optNumPlayers", i);
        if (QApplication::focusWidget() == option) met = option;
      }
    }
    EXPECT_EQ(met, three);
    const int after = ringPixels(d.grab().toImage(), area, ring);
    EXPECT_GT(after - before, 40) << "the focused option shows no ring";
    // The arrow keys still move between the options.
    EXPECT_TRUE(typeKeys({"Down"}));
    settle();
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 3)->isChecked());
    checked = true;
    dialog->reject();
  });
  f.flow().mnuNewGame_Click();
  EXPECT_TRUE(checked);
}

// Whatever window the player opened and closed, and however, the keyboard
// is the board's again: Space and Enter press no button (they opened the
// options panel when the focus had landed on "Options"), and R rolls.
TEST(KeyboardFocus, AfterAnyWindowClosesTheKeyboardIsTheBoards) {
  using namespace std::chrono_literals;
  REQUIRE_X_SERVER();
  AppFixture f({}, AppFixture::Start::Returning, AppFixture::Welcome::Counted, RealParts{.prompts = true});
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  const auto button = [&main](const char* name) { return [&main, name] { return control<PipButton>(main, name); }; };
  const auto noModal = [] { return QApplication::activeModalWidget() == nullptr; };
  InputScript play;
  // Space and Enter on the board press nothing; the focus is the board's.
  const auto boardKeepsTheKeys = [&](const std::string& after) {
    play.waitUntil(after + ": the board has the keyboard",
                   [&] { return noModal() && QGuiApplication::focusWindow() == main.windowHandle(); });
    play.keys({"space", "Return"});
    play.wait(200ms);
    play.then(after + ": nothing pressed", [&, after] {
      EXPECT_FALSE(f.appState().OptionsOpen) << after;
      EXPECT_TRUE(noModal()) << after;
      const QWidget* focus = QApplication::focusWidget();
      EXPECT_EQ(focus, &main) << after << ": the focus is on "
                              << (focus ? focus->objectName().toStdString() : std::string("nothing"));
    });
  };
  play.click("High Rollers", button("cmdHighRollers"));
  play.waitUntil("the lists", [] { return qobject_cast<FrmHighRollers*>(QApplication::activeModalWidget()); });
  play.keys({"Escape"});
  boardKeepsTheKeys("High Rollers closed by Escape");
  play.click("High Rollers", button("cmdHighRollers"));
  play.waitUntil("the lists", [] { return qobject_cast<FrmHighRollers*>(QApplication::activeModalWidget()); });
  play.click("OK", [] {
    return control<PipButton>(*qobject_cast<FrmHighRollers*>(QApplication::activeModalWidget()), "cmdOK");
  });
  boardKeepsTheKeys("High Rollers closed by OK");
  play.click("Options", button("cmdOptions"));
  play.waitUntil("the panel", [&] { return f.appState().OptionsOpen; });
  play.click("Save", [&] { return control<PipButton>(f.optionsPanel(), "ARCmdSaveOptions"); });
  boardKeepsTheKeys("the options saved");
  play.click("Options", button("cmdOptions"));
  play.waitUntil("the panel", [&] { return f.appState().OptionsOpen; });
  play.keys({"Escape"});
  boardKeepsTheKeys("the options cancelled by Escape");
  play.keys({"Escape"});
  play.waitUntil("Quit?", [] { return QApplication::activeModalWidget() != nullptr; });
  play.keys({"Escape"});
  boardKeepsTheKeys("Quit? answered No");
  // Tab to Roll (past the Game and Help menus) and roll with Space: Roll is disabled while the dice roll, and
  // the keyboard goes back to the board.
  play.keys({"Tab", "Tab", "Tab"});
  play.waitUntil(
      "Roll has the focus", [&] { return QApplication::focusWidget() == button("cmdRoll")(); }, 3s);
  play.keys({"space"});
  play.waitUntil("the roll is over", [&] { return f.state().TurnPhase != Phase::r && !f.game().moving(); });
  boardKeepsTheKeys("a roll by Space on Roll");
  EXPECT_TRUE(play.run()) << play.failure() << "\nafter:\n" << play.trail();
}

}  // namespace
}  // namespace tp::test
