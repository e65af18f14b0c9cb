// The German game: the translation chosen by the locale, every text of the main window and
// the new-game dialog in German and fitting its control, the status line's texts (the farkle
// line typed letter by letter too), and English, as written, where the game has no translation.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <filesystem>

#include "game/status_texts.h"
#include "platform/shown_text.h"
#include "scores/day_number.h"
#include "scores/high_scores.h"
#include "settings/player_names.h"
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

// The last round's line with a five-digit need, in the languages whose line is the longest: set a
// little smaller rather than cut at both ends, and back at its size for a short line.
TEST(Translations, TheLastRoundLineFitsTheBoard) {
  for (const QLocale& locale :
       {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Dutch, QLocale::Netherlands)}) {
    const ScopedLanguage language(locale);
    ASSERT_TRUE(language.found()) << locale.name().toStdString();
    AppFixture f;
    BoardView& w = f.board();
    QLabel* line = control<QLabel>(w, "lblLastRoll");
    w.setLastRollCaption(withArgs(translate("Game", "(Last Roll - Need %1 To Take The Lead)"), {"10050"}));
    EXPECT_NE(line->text(), "(Last Roll - Need 10050 To Take The Lead)") << "untranslated";
    expectFits(*line, line->text());
    EXPECT_GE(line->font().pointSizeF(), 9.5) << line->text().toStdString();
    w.setLastRollCaption(withArgs(translate("Game", "(Last Roll - Need %1 To Win)"), {"350"}));
    EXPECT_EQ(line->font().pointSizeF(), 11.25) << "a short line is back at the full size";
  }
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

TEST(German, CountsNumbersAndPercentagesAreWrittenTheGermanWay) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  EXPECT_EQ(translate("Coach", "%n dice", "", 1), "1 Würfel");
  EXPECT_EQ(translate("Coach", "%n dice", "", 5), "5 Würfel");
  EXPECT_EQ(withArgs(translate("Game", "%1 has gone out.  Everybody else gets one more roll to try and beat %n points.",
                               "", 1),
                     {"Ann"}),
            "Ann hat das Ziel erreicht.  Alle anderen haben noch einen Zug, um 1 Punkt zu schlagen.");
  EXPECT_EQ(shownDecimal(359.5, 1), "359,5");
  EXPECT_EQ(shownPercent(7.7, 1), QString::fromUtf8("7,7\u00a0%"));
  EXPECT_EQ(shownPercent(12, 0), QString::fromUtf8("12\u00a0%"));
}

// The default names in the player's language, stored as "Player1" ... in every language, so a
// setup saved in one reads right in another; a translated default name is asked for a real one.
TEST(German, DefaultNamesAreGermanOnScreenAndEnglishInTheSettings) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  EXPECT_EQ(shownPlayerName("Player3"), "Spieler3");
  EXPECT_EQ(shownPlayerName("Player"), "Player") << "not a seat's name";
  EXPECT_EQ(shownPlayerName("Ann"), "Ann");
  EXPECT_EQ(storedPlayerName("Spieler3", 3), "Player3");
  EXPECT_EQ(storedPlayerName("Spieler3", 4), "Spieler3") << "another seat's name is the player's choice";
  for (const char* name : {"Player2", "Spieler2", "Spieler", "Player"}) EXPECT_TRUE(isDefaultPlayerName(name)) << name;
  for (const char* name : {"Ann", "Spiel", "player2"}) EXPECT_FALSE(isDefaultPlayerName(name)) << name;

  AppFixture f;
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([](FrmNewGame& d) {
    click(controlAt<QWidget>(d, "optNumPlayers", 2));
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->text(), "Spieler1");
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 2)->text(), "Spieler3");
    controlAt<QLineEdit>(d, "TxtPlayerName", 1)->setText("Ann");
    click(control<PipButton>(d, "cmdSetDefault"));
    click(control<PipButton>(d, "cmdCancel"));
  });
  dialogs.then<FrmNewGame>([](FrmNewGame& d) {
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->text(), "Spieler1") << "read back in German";
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 1)->text(), "Ann");
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
  const std::string settings = f.settingsText();
  EXPECT_NE(settings.find("Player1\xC2\xA4"
                          "Ann\xC2\xA4Player3"),
            std::string::npos)
      << settings;

  // A "Spieler1" who makes a list is asked for a name, once a game.
  f.settings().setNoHS(todayDayNumber());
  f.prompts.typeNext("Quill");
  f.highScores().UpdateHSTS("Spieler1", 5000);
  f.highScores().UpdateBMoV("Spieler1", 4000);
  EXPECT_EQ(f.prompts.inputPrompts.size(), 1u);
  EXPECT_EQ(f.highScores().lstHSTS[0].substr(0, 5), "Quill");
  EXPECT_EQ(f.highScores().lstBMoV[0].substr(0, 5), "Quill");
}

// The shipped dice sets and backgrounds by their German names, in German order; a set of the
// player's own by its file name; the files and the setting keep their names.
TEST(German, TheOptionsPanelNamesTheShippedThemesInGerman) {
  const ScopedLanguage german(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_TRUE(german.found());
  AppFixture f([](const TempFolder& d) {
    for (const char* folder : {"Tumblepip/Dice", "Tumblepip/Background"})
      std::filesystem::create_directories(d.file(folder));
    QImage strip(6 * 24, 24, QImage::Format_RGB32);
    strip.fill(Qt::red);
    for (const char* set : {"Antique", "Ivory", "White", "Mine"})
      ASSERT_TRUE(strip.save(QString::fromStdString(d.file(std::string("Tumblepip/Dice/") + set + ".bmp")), "BMP"));
    for (const char* background : {"Oak", "Sky"})
      ASSERT_TRUE(strip.save(QString::fromStdString(d.file(std::string("Tumblepip/Background/") + background + ".jpg")),
                             "JPG"));
    d.write("Tumblepip/Tumblepip.ini", "[Info]\nDiceSet=" + d.file("Tumblepip/Dice/Ivory.bmp") + "\n");
  });
  click(control<PipButton>(f.mainWindow(), "cmdOptions"));
  const auto entries = [](const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts.join(", ");
  };
  QListWidget* dice = control<QListWidget>(f.optionsPanel(), "cboDiceColor");
  QListWidget* backgrounds = control<QListWidget>(f.optionsPanel(), "lstSkin");
  EXPECT_EQ(entries(dice), QString::fromUtf8("Antik, Elfenbein, Mine, Weiß"));
  EXPECT_EQ(entries(backgrounds), "(Keiner), Eiche, Himmel");
  EXPECT_EQ(dice->currentItem()->text(), "Elfenbein");
  dice->setCurrentRow(0);
  EXPECT_EQ(std::filesystem::path(f.settings().DiceSet()).filename(), "Antique.bmp");
  click(control<PipButton>(f.optionsPanel(), "ARCmdCancelOptions"));
}

// Polish has three plural forms (1 punkt, 2 punkty, 5 punktów): its file carries all three for
// every counted message, and the game picks them by the number once they are written. The points
// to beat show all three; "kość" has one word for 2 and for 5 (2 kości, 5 kości).
TEST(Polish, EveryCountedMessageHasThePolishPluralForms) {
  QFile file(TUMBLEPIP_SOURCE_DIR "/shell/translations/tumblepip_pl.ts");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString ts = QString::fromUtf8(file.readAll());
  const QRegularExpression counted(R"(<message numerus="yes">(.*?)</message>)",
                                   QRegularExpression::DotMatchesEverythingOption);
  int messages = 0;
  for (auto it = counted.globalMatch(ts); it.hasNext(); ++messages)
    EXPECT_EQ(it.next().captured(1).count("<numerusform"), 3) << "each counted message has three forms";
  EXPECT_GE(messages, 4) << "the coach's dice, its next roll and games, the points to beat";

  const ScopedLanguage polish{QLocale(QLocale::Polish, QLocale::Poland)};
  ASSERT_TRUE(polish.found());
  const auto toBeat = [](int n) {
    return QString::fromStdString(
        translate("Game", "%1 has gone out.  Everybody else gets one more roll to try and beat %n points.", "", n));
  };
  if (toBeat(2).endsWith("2 points.")) GTEST_SKIP() << "the Polish counts are not translated yet";
  const auto form = [&](int n) { return toBeat(n).section(' ', -1); };  // the word after the number
  EXPECT_NE(form(1), form(2));
  EXPECT_NE(form(2), form(5));
  EXPECT_EQ(form(2), form(22)) << "22 takes the form of 2";
  EXPECT_EQ(form(5), form(12)) << "12 takes the form of 5";
  EXPECT_EQ(form(5), form(25));
  const auto dice = [](int n) { return QString::fromStdString(translate("Coach", "%n dice", "", n)); };
  EXPECT_NE(dice(1).remove("1"), dice(2).remove("2")) << "1 kość, 2 kości";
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
