/*
 * Compares the dice drawn in the main window's two trays with the game state, then recomputes the
 * turn score from the last roll and checks that a person can still act. The checks run from
 * display to bookkeeping and only read, and each early return hands back what was found so far.
 */
#include "support/turn_check.h"
#include "support/controls.h"

#include <set>
#include <sstream>

#include "game/scoring_code.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "support/app_fixture.h"

namespace tp::test {

std::string brokenTurnRules(AppFixture& f) {
  const GameState& s = f.state();
  const FrmMain& m = f.mainWindow();
  std::ostringstream broken;
  int shown = 0;
  int inPlay = 0;
  int kept = 0;
  for (int i = 0; i < 6; ++i) {
    const int rolling = control<DiceTray>(m, "picTray1")->die(i)->face();
    const int keptFace = control<DiceTray>(m, "picTray2")->die(i)->face();
    shown += (rolling != 0) + (keptFace != 0);
    inPlay += s.DiceInPlay[i];
    kept += s.KeptFilled[i];
    // Face 0 is an empty place, which is what a die no longer in play must leave behind.
    if (rolling != (s.DiceInPlay[i] ? s.DiceValue[i] : 0)) {
      broken << "rolling place " << i << " shows " << rolling << " for the state's " << s.DiceValue[i]
             << (s.DiceInPlay[i] ? " in play\n" : " not in play\n");
    }
    if (keptFace != (s.KeptFilled[i] ? s.KeptValue[i] : 0)) {
      broken << "kept slot " << i << " shows " << keptFace << " for the state's " << s.KeptValue[i] << "\n";
    }
    if (i > 0 && s.KeptFilled[i] && !s.KeptFilled[i - 1]) broken << "kept row has a gap before slot " << i << "\n";
  }
  // Counted once from the screen and once from the state, so either going over six is noticed.
  if (shown > 6 || inPlay + kept > 6) broken << shown << " dice shown, " << inPlay + kept << " held\n";
  if (!s.gameInProgress()) return broken.str();

  // With no die on the table there is no roll to account for, and the checks below would not
  // apply.
  if (inPlay == 0 && kept == 0) {
    if (s.TurnScore != 0) broken << "turn score " << s.TurnScore << " with no die kept\n";
    return broken.str();
  }
  // The dice of the last roll that are no longer in play were set aside from it:
  // each single once, each group once.
  int rolled = 0;
  int32_t points = 0;
  std::set<char> groups;
  for (int i = 0; i < 6; ++i) {
    if (s.DiceValue[i] == kNoDie) continue;
    ++rolled;
    if (s.DiceInPlay[i]) continue;
    const ScoringCode code = s.DiceCode[i];
    if (!code.scores()) {
      broken << "a die without points left the rolling row at place " << i << "\n";
    } else if (code.isSingle()) {
      // pointsFor gives a group's points as a whole, so only the first die of a letter adds them:
      // three dice sharing a letter count once, while two singles count twice.
      points += pointsFor(code);
    } else if (groups.insert(code.letter()).second) {
      points += pointsFor(code);
    }
  }
  // With 2 dice kept before the roll, 4 must have been rolled.
  if (rolled != 6 - s.KeptBeforeRoll) broken << rolled << " dice rolled beside " << int(s.KeptBeforeRoll) << " kept\n";
  // Of those 4, 1 still in play means 3 newly kept, so 5 in the kept row.
  if (inPlay + (kept - s.KeptBeforeRoll) != rolled) {
    broken << inPlay << " in play and " << kept - s.KeptBeforeRoll << " kept from a roll of " << rolled << "\n";
  }
  // From 100 before the roll, a group worth 300 and a single worth 50 must make 450. After a
  // farkle the sum is not compared.
  if (!s.Farkled && s.TurnScore != s.UndoTurnScore + points) {
    broken << "turn score " << s.TurnScore << " is not " << s.UndoTurnScore << " + " << points
           << " for the groups kept from this roll\n";
  }
  // A person's turn never locks: some button, or a scoring die in play, lets it go on.
  if (!s.current().PlayerIsComputer) {
    bool scorerInPlay = false;
    for (int i = 0; i < 6; ++i) scorerInPlay = scorerInPlay || (s.DiceInPlay[i] && s.DiceCode[i].scores());
    if (!f.board().rollEnabled() && !f.board().passEnabled() && !scorerInPlay) {
      broken << "the turn cannot go on: both buttons disabled and no scoring die in play\n";
    }
  }
  return broken.str();
}

}  // namespace tp::test
