#include "shell/coach_advice.h"

#include <cstdio>

#include "game/game.h"
#include "game/solver/advice.h"
#include "platform/shown_text.h"

namespace tp {

namespace {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string percent(double chance) { return oneDecimal(100 * chance) + "%"; }

class Wording {
 public:
  explicit Wording(bool forTarget) : forTarget_(forTarget) {}
  std::string worth(double value) const { return forTarget_ ? percent(value) : oneDecimal(value); }
  std::string heading() const {
    return forTarget_ ? translate("Coach", "Chance to beat the leader") : translate("Coach", "Average turn score");
  }

 private:
  bool forTarget_;
};

std::string diceText(size_t count) {
  return withArgs(count == 1 ? translate("Coach", "%1 die") : translate("Coach", "%1 dice"), {std::to_string(count)});
}

std::string keepText(const solver::SetAside& way) {
  if (way.taken.empty()) return translate("Coach", "nothing more");
  std::string text;
  for (const solver::DieInPlay& die : way.taken) {
    if (!text.empty()) text += ' ';
    text += std::to_string(die.face);
  }
  return text;
}

std::string thenText(const solver::Choice& c) {
  if (c.way.diceLeft == 0) return translate("Coach", "roll all six");
  if (c.banks()) return translate("Coach", "bank");
  return withArgs(translate("Coach", "roll %1"), {std::to_string(c.nextRollDice)});
}

std::string verdictOf(const solver::Choice& best, const Wording& w) {
  const std::string keep = best.way.taken.empty() ? translate("Coach", "Take nothing more")
                                                  : withArgs(translate("Coach", "Keep %1"), {keepText(best.way)});
  const std::string dice = diceText(static_cast<size_t>(best.nextRollDice));
  if (best.way.diceLeft == 0) {
    return withArgs(translate("Coach", "%1: all six dice must be rolled, worth %2."), {keep, w.worth(best.rollValue)});
  }
  const std::string banked = std::to_string(best.turnScore);
  if (best.banks()) {
    return withArgs(translate("Coach", "%1 and bank %2: worth %3; rolling %4 is worth %5."),
                    {keep, banked, w.worth(*best.bankValue), dice, w.worth(best.rollValue)});
  }
  const std::string bank =
      best.bankValue ? withArgs(translate("Coach", "banking %1 is worth %2"), {banked, w.worth(*best.bankValue)})
                     : translate("Coach", "banking is not allowed yet");
  return withArgs(translate("Coach", "%1 and roll %2: worth %3; %4."), {keep, dice, w.worth(best.rollValue), bank});
}

}  // namespace

CoachAdvice adviseOn(Game& game) {
  const GameState& s = game.state();
  CoachAdvice advice;
  if (!s.gameInProgress() || s.GameEnded) {
    advice.note = translate("Coach", "No game in progress.");
    return advice;
  }
  if (game.currentIsComputer()) {
    advice.note = translate("Coach", "The coach sits out the computer players' turns.");
    return advice;
  }
  const Wording w(solver::playsForTarget(game));
  advice.heading = w.heading();
  if (s.TurnPhase == Phase::p) {
    advice.note = translate("Coach", "Farkle: the turn scores nothing.");
    return advice;
  }
  const auto goal = solver::goalOf(game);
  const solver::TurnView view = solver::viewOf(game);
  const std::vector<solver::Choice> choices = solver::rankChoices(*goal, view);
  if (choices.empty()) {
    // Nothing of a roll on the table: the turn begins with six dice.
    advice.note = withArgs(translate("Coach", "Turn score %1."), {std::to_string(s.TurnScore)});
    advice.verdict = withArgs(translate("Coach", "Roll 6 dice: worth %1."), {w.worth(goal->rollValue(6, s.TurnScore))});
    return advice;
  }
  advice.note = withArgs(translate("Coach", "Turn score %1, %2 in the row."),
                         {std::to_string(s.TurnScore), diceText(view.inPlay.size())});
  for (const solver::Choice& c : choices) {
    advice.rows.push_back({keepText(c.way), thenText(c), w.worth(c.value), percent(c.nextRollFarkle), false});
  }
  advice.rows.front().best = true;
  advice.verdict = verdictOf(choices.front(), w);
  return advice;
}

}  // namespace tp
