/*
 * Builds the spoken names of dice, score and player, and puts names and descriptions on the main
 * window, the board's controls and the menus. describeBoard() uses the same name builders for the
 * first state that a caller can use again when a face, score or player changes. What it sets is a
 * copy of the texts and faces at the time of the call; nothing here follows later changes. The
 * wording is looked up in the "ScreenReader" translation context when it is applied, so a
 * translator has to be installed before these calls.
 */
#include "shell/screen_reader.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include "shell/accessible_controls.h"
#include "shell/board_view.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/pip_button.h"

namespace tp {

namespace {
// Control indices at or above this belong to the kept row; the rolling row counts from 0.
constexpr int kKeptRowFirst = 10;
// Indexed by face - 1. The words are only marked for translation here, since the array is filled
// once; tr() translates them at each use.
const char* const kFaceWords[] = {QT_TRANSLATE_NOOP("ScreenReader", "one"),   QT_TRANSLATE_NOOP("ScreenReader", "two"),
                                  QT_TRANSLATE_NOOP("ScreenReader", "three"), QT_TRANSLATE_NOOP("ScreenReader", "four"),
                                  QT_TRANSLATE_NOOP("ScreenReader", "five"),  QT_TRANSLATE_NOOP("ScreenReader", "six")};

// The words a screen reader says, in the player's language.
struct ScreenReader {
  // The struct's name is the translation context, so it has to match the "ScreenReader" given to
  // each QT_TRANSLATE_NOOP, or those texts stay in English.
  Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};
}  // namespace

QString dieAccessibleName(int index, int face, bool scores) {
  const bool kept = index >= kKeptRowFirst;
  // Places are spoken from 1 within each row: index 2 is die 3, and index 12 is kept die 12 - 10 +
  // 1 = 3.
  const int place = (kept ? index - kKeptRowFirst : index) + 1;
  // Also guards the table lookup below, which would run outside the six words for a face of 0 or
  // above 6.
  if (face < 1 || face > 6)
    return (kept ? ScreenReader::tr("Kept die %1: no die") : ScreenReader::tr("Die %1: no die")).arg(place);
  const QString faceWord = ScreenReader::tr(kFaceWords[face - 1]);
  // A kept die ignores `scores`; only dice still in play are announced as scoring.
  if (kept) return ScreenReader::tr("Kept die %1: %2, kept").arg(place).arg(faceWord);
  // Whole sentences are translated, not joined pieces, so a language can order the words its own
  // way. Index 2 with face 5 and `scores` set gives "Die 3: five, in play, scores".
  return (scores ? ScreenReader::tr("Die %1: %2, in play, scores") : ScreenReader::tr("Die %1: %2, in play"))
      .arg(place)
      .arg(faceWord);
}

QString turnScoreAccessibleName(const QString& score) { return ScreenReader::tr("Score this turn: %1").arg(score); }

QString playerAccessibleName(const QString& player) { return ScreenReader::tr("Current player: %1").arg(player); }

void describeMainWindow(QWidget& window) {
  window.setAccessibleName(ScreenReader::tr("Tumblepip"));
  window.setAccessibleDescription(ScreenReader::tr("The dice board"));
}

// The board's controls must all exist already: their pointers are used without a check.
void describeBoard(BoardView& w) {
  w.setAccessibleName(ScreenReader::tr("Board"));
  w.picTray1->setAccessibleName(ScreenReader::tr("Rolling dice"));
  w.picTray1->setAccessibleDescription(
      ScreenReader::tr("The dice of this roll; click a scoring die or press its number to set it aside"));
  w.picTray2->setAccessibleName(ScreenReader::tr("Dice set aside"));
  w.picTray2->setAccessibleDescription(ScreenReader::tr("The dice set aside this turn"));
  for (DiceTray* tray : {w.picTray1, w.picTray2}) {
    for (int slot = 0; slot < 6; ++slot) {
      DieView* die = tray->die(slot);
      // `scores` keeps its default of false, so a die whose marker is up needs its name set again
      // with true.
      die->setAccessibleName(dieAccessibleName(die->index(), die->face()));
      die->setAccessibleDescription(
          tray == w.picTray1
              ? ScreenReader::tr("Press to set this die aside (or the key of its face)")
              : ScreenReader::tr("Set aside this turn; press it (or Backspace) to take back this roll's dice"));
    }
  }
  for (size_t i = 0; i < w.picMarker.size(); ++i) {
    // Counted from 1, so that a mark and the die it belongs to are spoken with the same number.
    w.picMarker[i]->setAccessibleName(ScreenReader::tr("Scoring mark of die %1").arg(i + 1));
    w.picMarker[i]->setAccessibleDescription(ScreenReader::tr("The die below scores"));
  }
  w.pctDivider->setAccessibleName(ScreenReader::tr("Divider"));
  w.pctDivider->setAccessibleDescription(ScreenReader::tr("Dice to the left were set aside before the last roll"));

  // The table holds marked English text, and the loop after it translates each entry. A new
  // control needs its row here with the text marked, or it cannot be collected for translation.
  const struct {
    QWidget* control;
    const char* description;
  } described[] = {
      {w.lblMnuGame, QT_TRANSLATE_NOOP("ScreenReader", "Opens the Game menu: new game, options, exit")},
      {w.lblMnuHelp,
       QT_TRANSLATE_NOOP("ScreenReader", "Opens the Help menu: how to play, help, welcome window, updates, about")},
      {w.cmdRoll, QT_TRANSLATE_NOOP("ScreenReader", "Rolls the dice in play (R)")},
      {w.cmdPassDice, QT_TRANSLATE_NOOP("ScreenReader", "Banks this turn's score and passes the dice (P)")},
      {w.ARCmdNewGame, QT_TRANSLATE_NOOP("ScreenReader", "Starts a new game (F2)")},
      {w.cmdOptions, QT_TRANSLATE_NOOP("ScreenReader", "Dice set, background, text colour and sounds")},
      {w.cmdHighRollers, QT_TRANSLATE_NOOP("ScreenReader", "The best turns and the biggest wins")},
      {w.cmdExit, QT_TRANSLATE_NOOP("ScreenReader", "Quits Tumblepip (Esc)")},
      {w.lblStatus, QT_TRANSLATE_NOOP("ScreenReader", "Status line")},
      {w.lblLastRoll, QT_TRANSLATE_NOOP("ScreenReader", "The last roll")},
      {w.lblPlayer, QT_TRANSLATE_NOOP("ScreenReader", "Whose turn it is")},
      {w.lblTurnScore, QT_TRANSLATE_NOOP("ScreenReader", "Points of this turn so far")},
  };
  for (const auto& [control, description] : described) control->setAccessibleDescription(ScreenReader::tr(description));
  const struct {
    QWidget* control;
    const char* keys;
  } bound[] = {{w.lblMnuGame, "Alt+G"}, {w.lblMnuHelp, "Alt+H"}, {w.cmdRoll, "R"},
               {w.cmdPassDice, "P"},    {w.ARCmdNewGame, "F2"},  {w.cmdExit, "Escape"}};
  // Key names are passed on untranslated, unlike the descriptions.
  for (const auto& [control, keys] : bound) setKeyBinding(*control, QString::fromLatin1(keys));
  // The captions are copied as they stand, so they must already be in the player's language.
  w.Label1->setAccessibleName(w.Label1->text());
  w.lblTurnScoreLabel->setAccessibleName(w.lblTurnScoreLabel->text());
  w.lblSampleDice->setAccessibleDescription(ScreenReader::tr("The tray shows the chosen dice set"));
  w.picSampleDice->setAccessibleName(ScreenReader::tr("Sample dice"));
  // Named by their captions, the status line by its text; these two carry their caption too.
  w.lblPlayer->setAccessibleName(playerAccessibleName(w.lblPlayer->text()));
  // The value becomes part of a fixed name, so a new score needs a new name as well as a new text.
  w.lblTurnScore->setAccessibleName(turnScoreAccessibleName(w.lblTurnScore->text()));
}

void describeMenus(QMenu& game, QMenu& help) {
  game.setAccessibleName(ScreenReader::tr("Game"));
  help.setAccessibleName(ScreenReader::tr("Help"));
}

}  // namespace tp
