#include "shell/coach_advice.h"

#include <cstdio>

#include "game/game.h"
#include "game/solver/advice.h"

namespace tp {

namespace {

std::string formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string percent(double chance) { return formatted("%.1f%%", 100 * chance); }

class Wording {
 public:
  explicit Wording(bool forTarget) : forTarget_(forTarget) {}
  std::string worth(double value) const { return forTarget_ ? percent(value) : formatted("%.1f", value); }
  std::string heading() const { return forTarget_ ? "Chance to beat the leader" : "Average turn score"; }

 private:
  bool forTarget_;
};

std::string keepText(const solver::SetAside& way) {
  if (way.taken.empty()) return "nothing more";
  std::string text;
  for (const solver::DieInPlay& die : way.taken) {
    if (!text.empty()) text += ' ';
    text += std::to_string(die.face);
  }
  return text;
}

std::string thenText(const solver::Choice& c) {
  if (c.way.diceLeft == 0) return "roll all six";
  if (c.banks()) return "bank";
  return "roll " + std::to_string(c.nextRollDice);
}

std::string verdictOf(const solver::Choice& best, const Wording& w) {
  const std::string keep = best.way.taken.empty() ? "Take nothing more" : "Keep " + keepText(best.way);
  const std::string dice = std::to_string(best.nextRollDice) + (best.nextRollDice == 1 ? " die" : " dice");
  if (best.way.diceLeft == 0) return keep + ": all six dice must be rolled, worth " + w.worth(best.rollValue) + ".";
  if (best.banks()) return keep + " and bank " + std::to_string(best.turnScore) + ": worth " + w.worth(*best.bankValue) +
                           "; rolling " + dice + " is worth " + w.worth(best.rollValue) + ".";
  const std::string bank = best.bankValue ? "banking " + std::to_string(best.turnScore) + " is worth " + w.worth(*best.bankValue)
                                          : "banking is not allowed yet";
  return keep + " and roll " + dice + ": worth " + w.worth(best.rollValue) + "; " + bank + ".";
}

}  // namespace

CoachAdvice adviseOn(Game& game) {
  const GameState& s = game.state();
  CoachAdvice advice;
  if (!s.gameInProgress() || s.GameEnded) {
    advice.note = "No game in progress.";
    return advice;
  }
  if (game.currentIsComputer()) {
    advice.note = "The coach sits out the computer players' turns.";
    return advice;
  }
  const Wording w(solver::playsForTarget(game));
  advice.heading = w.heading();
  if (s.TurnPhase == Phase::p) {
    advice.note = "Farkle: the turn scores nothing.";
    return advice;
  }
  const auto goal = solver::goalOf(game);
  const solver::TurnView view = solver::viewOf(game);
  const std::vector<solver::Choice> choices = solver::rankChoices(*goal, view);
  if (choices.empty()) {
    // Nothing of a roll on the table: the turn begins with six dice.
    advice.note = "Turn score " + std::to_string(s.TurnScore) + ".";
    advice.verdict = "Roll 6 dice: worth " + w.worth(goal->rollValue(6, s.TurnScore)) + ".";
    return advice;
  }
  advice.note = "Turn score " + std::to_string(s.TurnScore) + ", " + std::to_string(view.inPlay.size()) +
                (view.inPlay.size() == 1 ? " die" : " dice") + " in the row.";
  for (const solver::Choice& c : choices) {
    advice.rows.push_back({keepText(c.way), thenText(c), w.worth(c.value), percent(c.nextRollFarkle), false});
  }
  advice.rows.front().best = true;
  advice.verdict = verdictOf(choices.front(), w);
  return advice;
}

}  // namespace tp
