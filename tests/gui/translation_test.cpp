// The German game: the translation chosen by the locale, every text of the main window and
// the new-game dialog in German and fitting its control, the status line's texts (the farkle
// line typed letter by letter too), and English, as written, where the game has no translation.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>

#include "game/status_texts.h"
#include "platform/shown_text.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "shell/translations.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

// The game in `locale` for the test's length; English again after it.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QLocale& locale) : found_(installTranslations(locale)) {}
  ~ScopedLanguage() { removeTranslations(); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
  bool found() const { return found_; }

 private:
  bool found_;
};

// The text fits the control's width on one line (buttons and labels here never wrap).
void expectFits(const QWidget& control, const QString& text) {
  EXPECT_LE(QFontMetrics(control.font()).horizontalAdvance(text), control.width())
      << text.toStdString() << " overflows " << control.objectName().toStdString();
}

TEST(German, MainWindowSpeaksGermanAndEveryCaptionFits) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  AppFixture f;
  FrmMain& w = f.mainWindow();
  const struct {
    const char* control;
    const char* shown;
  } captions[] = {
      {"cmdRoll", "Würfeln"},     {"cmdPassDice", "Weitergeben"},     {"ARCmdNewGame", "Neues Spiel"},
      {"cmdOptions", "Optionen"}, {"cmdHighRollers", "Bestenlisten"}, {"cmdExit", "Beenden"},
  };
  for (const auto& c : captions) {
    const PipButton* button = control<PipButton>(w, c.control);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.shown));
    expectFits(*button, button->text());
  }
  for (const char* name : {"Label1", "lblTurnScoreLabel", "lblMnuGame", "lblMnuHelp"}) {
    const QLabel* label = control<QLabel>(w, name);
    expectFits(*label, label->text());
  }
  EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Am Zug:");
  EXPECT_EQ(control<QLabel>(w, "lblMnuGame")->text(), "Spiel");
  EXPECT_EQ(control<QMenu>(w, "mnuGame")->actions().front()->text(), "&Neues Spiel  (F2)");
  EXPECT_EQ(control<PipButton>(w, "cmdRoll")->accessibleDescription(), "Wirft die Würfel im Spiel (R)");
}

TEST(German, StatusLineTextsAreGermanAndFitTheLine) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  AppFixture f;
  BoardView& w = f.board();
  QLabel* status = control<QLabel>(w, "lblStatus");
  std::vector<std::string_view> lines = {texts::kRolling,      texts::kRollTheDice,      texts::kSelectDice,
                                         texts::kSelectOrPass, texts::kHotDice,          texts::kRollOrPass,
                                         texts::kSelectOrRoll, texts::kRollSelectOrPass, texts::kFarkleEnd2};
  for (Phase phase : {Phase::r, Phase::s, Phase::p, Phase::sp, Phase::rp, Phase::rs, Phase::rsp}) {
    lines.push_back(texts::afterUndo(phase));
  }
  for (std::string_view line : lines) {
    w.setStatus(line);
    EXPECT_NE(status->text().toStdString(), line) << "untranslated";
    // The longest are set a little smaller rather than cut off at both ends.
    expectFits(*status, status->text());
    EXPECT_GE(status->font().pointSizeF(), 14.0) << status->text().toStdString();
  }
  w.setStatus(texts::kRollTheDice);
  EXPECT_EQ(status->text(), "Würfeln.");
  EXPECT_EQ(status->font().pointSizeF(), 15.75) << "a short line is back at the full size";
}

TEST(German, TheFarkleLineIsTypedInGermanLetterByLetter) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  const QString line = shownStatus(texts::kFarkleEnd2);
  EXPECT_EQ(line, "FARKLE - Würfel gehen weiter.");
  QString before = "FARKLE - ";
  for (std::string_view typed : texts::kFarkleTyping) {
    const QString shown = shownStatus(typed);
    EXPECT_TRUE(line.startsWith(shown)) << shown.toStdString();
    EXPECT_GT(shown.size(), before.size() - 1) << "typing never goes back";
    before = shown;
  }
  EXPECT_EQ(shownStatus(texts::kFarkleEnd1), "FARKLE - Würfel gehen weiter");
  EXPECT_EQ(shownStatus(texts::kFarkleBlink[1]), "");
}

TEST(German, NewGameDialogAndTheRulesMessagesSpeakGerman) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  AppFixture f;
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([](FrmNewGame& d) {
    EXPECT_EQ(d.windowTitle(), " Neues Spiel starten - Tumblepip");
    EXPECT_EQ(control<PipButton>(d, "cmdPlay")->text(), "Los !!!");
    EXPECT_EQ(control<PipButton>(d, "cmdCancel")->text(), "Abbrechen");
    EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", 0)->itemText(1), "Vorsichtig");
    for (const PipButton* button :
         {control<PipButton>(d, "cmdPlay"), control<PipButton>(d, "cmdCancel"), control<PipButton>(d, "cmdSetDefault")})
      expectFits(*button, button->text());
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
  // The Qt-free rules compose theirs from translated patterns.
  EXPECT_EQ(withArgs(translate("Game", "(Last Roll - Need %1 To Win)"), {"350"}), "(Letzter Zug – 350 zum Sieg nötig)");
}

TEST(English, StaysAsWrittenWhereTheGameHasNoTranslation) {
  for (const char* name : {"en_US", "en_GB", "C", "sv_SE"}) {
    const ScopedLanguage other{QLocale(QString::fromLatin1(name))};
    EXPECT_FALSE(other.found()) << name;
    EXPECT_EQ(translate("Game", "(Last Roll - Need %1 To Win)"), "(Last Roll - Need %1 To Win)");
  }
  AppFixture f;
  EXPECT_EQ(control<PipButton>(f.mainWindow(), "cmdRoll")->text(), "Roll Dice");
  // Every English status line fits the line at the full size, the longest undo line too.
  QLabel* status = control<QLabel>(f.mainWindow(), "lblStatus");
  for (Phase phase : {Phase::r, Phase::s, Phase::p, Phase::sp, Phase::rp, Phase::rs, Phase::rsp}) {
    f.board().setStatus(texts::afterUndo(phase));
    expectFits(*status, status->text());
    EXPECT_EQ(status->font().pointSizeF(), 15.75) << status->text().toStdString();
  }
  EXPECT_EQ(shownStatus(texts::kFarkleTyping[3]), "FARKLE - Pass");
  EXPECT_EQ(shownStatus(texts::kRollTheDice), "Roll the dice.");
}

// Each language the game ships is found by the player's locale, its regional forms too, and
// brings Qt's own texts for the standard buttons and its way of writing numbers.
TEST(Languages, EachShippedLanguageIsFoundWithQtsOwnTextsAndItsNumbers) {
  const struct {
    const char* locale;
    const char* language;
    const char* cancel;
    const char* decimal;
  } languages[] = {
      {"de_AT", "de", "Abbrechen", "359,5"}, {"fr_CA", "fr", "Annuler", "359,5"},
      {"es_ES", "es", "Cancelar", "359,5"},  {"it_IT", "it", "Annulla", "359,5"},
      {"nl_BE", "nl", "Annuleren", "359,5"}, {"pt_BR", "pt_BR", "Cancelar", "359,5"},
      {"pl_PL", "pl", "Anuluj", "359,5"},
  };
  for (const auto& l : languages) {
    const ScopedLanguage language{QLocale(QString::fromLatin1(l.locale))};
    ASSERT_TRUE(language.found()) << l.locale;
    EXPECT_EQ(shownLanguage(), l.language);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(l.cancel)) << l.locale;
    EXPECT_EQ(shownDecimal(359.5, 1), l.decimal) << l.locale;
    EXPECT_EQ(shownDecimal(12345.5, 1).size(), 7) << "no thousands separator, as the scores are written";
  }
  EXPECT_EQ(shownLanguage(), "");
  EXPECT_EQ(shownDecimal(359.5, 1), "359.5");
}

// Run again by CTest under LANG=de_DE.UTF-8: the game takes its language from the system.
TEST(SystemLocale, ChoosesTheTranslationOfTheSystemLanguage) {
  const bool german = QLocale::system().language() == QLocale::German;
  const ScopedLanguage system(QLocale::system());
  EXPECT_EQ(system.found(), german);
  AppFixture f;
  EXPECT_EQ(control<PipButton>(f.mainWindow(), "cmdRoll")->text(), german ? "Würfeln" : "Roll Dice");
}

}  // namespace
}  // namespace tp::test
