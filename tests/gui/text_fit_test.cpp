// Every window in every language the game ships (the board, the new-game dialog, the options
// panel, Customize Sounds, High Rollers and its prompt, the welcome, About, credits and
// congratulations windows): each label's, button's, tick box's, group's and
// list entry's text fits its control, as a player of that language sees it. Languages whose
// translation is still being written stand in with texts as long as a translation makes them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QLocale>

#include "scores/day_number.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/pip_button.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "shell/translations.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"
#include "support/text_fit.h"

namespace tp::test {
namespace {

// One row is one run of the test. name serves both as the locale's name and as the end of the
// test's name; letters is read as UTF-8.
struct Language {
  const char* name;
  const char* letters;  // what a stand-in text is lengthened with
};

const Language kLanguages[] = {
    {"de", "äöüß"}, {"fr", "éèàç"}, {"es", "ñáéó"}, {"it", "àèìò"}, {"nl", "ëïéo"}, {"pt_BR", "ãçéõ"}, {"pl", "ąęłż"},
};

// The game in `language` for the test's length, the stand-in over its own file; English after.
class InLanguage {
 public:
  // Qt asks the translator installed last first, so pseudo_ goes in only after
  // installTranslations() has run in the initializer list.
  explicit InLanguage(const Language& language)
      : found_(installTranslations(QLocale(QString::fromLatin1(language.name)))),
        pseudo_(QString::fromLatin1(language.name), QString::fromUtf8(language.letters)) {
    QCoreApplication::installTranslator(&pseudo_);
  }
  // Takes the translators out in the reverse order, pseudo_ while it is still alive.
  ~InLanguage() {
    QCoreApplication::removeTranslator(&pseudo_);
    removeTranslations();
  }
  // A copy's destructor would call removeTranslations() while the first object still counts on the
  // language.
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
  bool found() const { return found_; }

 private:
  bool found_;
  PseudoTranslator pseudo_;
};

class EveryWindow : public ::testing::TestWithParam<Language> {};

// Puts each text on an indented line of its own under the failure message; an empty list gives an
// empty string.
std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A macro rather than a function, so that a failure is reported at the line of the window being
// checked and GetParam() is at hand. The check is an EXPECT, so one text that is cut does not keep
// the later windows from being measured.
#define EXPECT_ALL_FIT(window, what)                                                       \
  do {                                                                                     \
    QCoreApplication::processEvents(); /* the layouts settle */                            \
    const std::vector<std::string> cut = clippedTexts(window);                             \
    EXPECT_TRUE(cut.empty()) << (what) << " in " << GetParam().name << ":" << listed(cut); \
  } while (false)

TEST_P(EveryWindow, HoldsEveryTextOfItsLanguage) {
  // Set before AppFixture, so the language is there when the windows are built, and is removed
  // only after the fixture is gone.
  const InLanguage language(GetParam());
  ASSERT_TRUE(language.found()) << "the game ships " << GetParam().name;
  AppFixture f;
  FrmMain& main = f.mainWindow();
  EXPECT_ALL_FIT(main, "the main window");

  {
    DialogScript dialogs;
    // The handler is registered before the click that opens the dialog; finished() is checked
    // after it.
    dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
      // The index counts from 0: 0 picks one player and 7 picks eight, hence the + 1 in the
      // message.
      for (size_t players : {size_t{0}, size_t{7}}) {
        click(controlAt<QWidget>(d, "optNumPlayers", players));
        EXPECT_ALL_FIT(d, "the new-game dialog with " + std::to_string(players + 1) + " players");
      }
      click(control<PipButton>(d, "cmdCancel"));
    });
    click(control<PipButton>(main, "ARCmdNewGame"));
    EXPECT_TRUE(dialogs.finished());
  }

  startGame(f, {{{"Ann", false, 0}, {"Bob", true, 2}}});
  EXPECT_ALL_FIT(main, "the main window in a game");
  control<QAction>(main, "mnuCoach")->trigger();
  EXPECT_ALL_FIT(main, "the main window with the coach");
  // Triggered a second time so the windows below are checked without the coach.
  control<QAction>(main, "mnuCoach")->trigger();

  click(control<PipButton>(main, "cmdOptions"));
  EXPECT_ALL_FIT(f.optionsPanel(), "the options panel");
  EXPECT_ALL_FIT(main, "the main window with the options panel");
  {
    DialogScript dialogs;
    dialogs.then<FrmCustomizeSounds>([&](FrmCustomizeSounds& d) {
      EXPECT_ALL_FIT(d, "Customize Sounds");
      click(control<PipButton>(d, "cmdCancel"));
    });
    click(control<PipButton>(f.optionsPanel(), "cmdCustomizeSounds"));
    EXPECT_TRUE(dialogs.finished());
  }
  // The panel is left only now, because Customize Sounds is opened from its button.
  click(control<PipButton>(f.optionsPanel(), "ARCmdCancelOptions"));

  {
    DialogScript dialogs;
    dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
      EXPECT_ALL_FIT(d, "High Rollers");
      click(control<PipButton>(d, "cmdOK"));
    });
    click(control<PipButton>(main, "cmdHighRollers"));
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmWelcome>([&](FrmWelcome& d) {
      EXPECT_ALL_FIT(d, "the welcome window");
      d.reject();
    });
    f.showWelcome();
    EXPECT_TRUE(dialogs.finished());
  }

  {
    // The prompt is built and loaded by hand. Its text holds three fields parted by the two UTF-8
    // bytes C2 A4. The literal is broken before the 3 because a hex escape takes in every hex
    // digit that follows, so \xA4 and 3 would become one escape.
    FrmViewHRListYN prompt(main, f.settings(),
                           "Spieler1\xC2\xA4"
                           "3\xC2\xA4"
                           "turn");
    prompt.Form_Load();
    EXPECT_ALL_FIT(prompt, "the high-score prompt");
  }

  // Set in the inner callback, which is registered only once About has opened, so one flag vouches
  // for both windows.
  bool creditsSeen = false;
  onWindow("about_win", [&](QWidget* about) {
    EXPECT_ALL_FIT(*about, "About");
    onWindow("credits_win", [&](QWidget* credits) {
      creditsSeen = true;
      EXPECT_ALL_FIT(*credits, "the credits");
      credits->close();
    });
    // The button is found by its text, which has to be translated the same way first. If none
    // matches, creditsSeen stays false and the test fails.
    for (QAbstractButton* button : about->findChildren<QAbstractButton*>()) {
      if (button->text() == QCoreApplication::translate("Pipcore", "Credits")) button->click();
    }
  });
  control<QAction>(main, "mnuAbout")->trigger();
  EXPECT_TRUE(creditsSeen);

  f.settings().setNoHS(todayDayNumber());
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    EXPECT_ALL_FIT(d, "the congratulations window");
    click(control<PipButton>(d, "cmdQuit"));
  });
  GameState& s = f.state();
  // The end of the game is set up by hand instead of played: the first player has 5200 points, has
  // gone out and is on turn when GameOver() is called.
  s.Players[0].PlayerScore = 5200;
  s.WentOutPlayer = 0;
  s.WhoTurn = 0;
  f.flow().GameOver();
  EXPECT_TRUE(dialogs.finished());
}

// GoogleTest takes only letters, digits and underscores in these names, so pt_BR works where pt-BR
// would not.
INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tp::test
