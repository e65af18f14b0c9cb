/*
 * Writes the coach's advice for the position on the table. adviseOn first answers the positions
 * that need no ranking, then picks what to rank by: the chance to beat the leader in the last
 * round, the exact chance to win where that can be had, or else the average turn score. The
 * solver's choices come best first, and the code relies on it: the front one gives the verdict,
 * the marked row and, where it is exact, the chance to win. A Wording must match the goal its
 * values come from, since it decides whether a number is printed as points or as a percentage.
 */
#include "shell/coach_advice.h"

#include <optional>

#include "game/game.h"
#include "game/solver/advice.h"
#include "game/win_chance/win_advice.h"
#include "platform/shown_text.h"
#include "players/rest_of_game.h"
#include "shell/translations.h"

namespace tp {

namespace {

// As the player's language writes them: "359.5" and "7.7%", "359,5" and "7,7 %".
std::string oneDecimal(double value) { return shownDecimal(value, 1).toStdString(); }

// Takes a fraction of 1: 0.077 is shown as 7.7%.
std::string percent(double chance) { return shownPercent(100 * chance, 1).toStdString(); }

// What a value is: the average turn score, the chance to beat the leader in
// the last round, or the chance to win.
enum class Measure { Points, BeatTheLeader, Win };

// Holds the sentences for one measure. Beating the leader shares the "worth" sentences with
// points, but its values are still printed as percentages.
class Wording {
 public:
  explicit Wording(Measure measure) : measure_(measure) {}
  std::string worth(double value) const { return measure_ == Measure::Points ? oneDecimal(value) : percent(value); }
  std::string heading() const {
    switch (measure_) {
      case Measure::Points: return translate("Coach", "Average turn score");
      case Measure::BeatTheLeader: return translate("Coach", "Chance to beat the leader");
      case Measure::Win: return translate("Coach", "Chance to win, and the average turn score");
    }
    return {};
  }
  // Both forms of a sentence must use the same numbered places, because verdictOf fills either one
  // with the same list of arguments.
  std::string allSix() const {
    return win() ? translate("Coach", "%1: all six dice must be rolled; that wins %2.")
                 : translate("Coach", "%1: all six dice must be rolled, worth %2.");
  }
  std::string bankBest() const {
    return win() ? translate("Coach", "%1 and bank %2: wins %3; rolling %4 wins %5.")
                 : translate("Coach", "%1 and bank %2: worth %3; rolling %4 is worth %5.");
  }
  // Only a clause, without a capital or a full stop: it becomes %4 of rollBest.
  std::string bankingWorth() const {
    return win() ? translate("Coach", "banking %1 wins %2") : translate("Coach", "banking %1 is worth %2");
  }
  std::string rollBest() const {
    return win() ? translate("Coach", "%1 and roll %2: wins %3; %4.")
                 : translate("Coach", "%1 and roll %2: worth %3; %4.");
  }
  std::string rollSix() const {
    return win() ? translate("Coach", "Roll 6 dice: wins %1.") : translate("Coach", "Roll 6 dice: worth %1.");
  }

 private:
  bool win() const { return measure_ == Measure::Win; }
  Measure measure_;
};

std::string diceText(size_t count) {
  const int dice = static_cast<int>(count);
  return translate("Coach", "%n dice", "", dice);
}

// Lists the faces taken, separated by spaces, as in "1 1 5".
std::string keepText(const solver::SetAside& way) {
  if (way.taken.empty()) return translate("Coach", "nothing more");
  std::string text;
  for (const solver::DieInPlay& die : way.taken) {
    if (!text.empty()) text += ' ';
    text += std::to_string(die.face);
  }
  return text;
}

// Having no dice left is tested before banking, so a set-aside that uses up the row is told as a
// roll of all six.
std::string thenText(const solver::Choice& c) {
  if (c.way.diceLeft == 0) return translate("Coach", "roll all six");
  if (c.banks()) return translate("Coach", "bank");
  return translate("Coach", "roll %n", "the dice to roll next", c.nextRollDice);
}

// Takes the cases in the same order as thenText, so the verdict and the best row name the same
// move.
std::string verdictOf(const solver::Choice& best, const Wording& w) {
  const std::string keep = best.way.taken.empty() ? translate("Coach", "Take nothing more")
                                                  : withArgs(translate("Coach", "Keep %1"), {keepText(best.way)});
  const std::string dice = diceText(static_cast<size_t>(best.nextRollDice));
  if (best.way.diceLeft == 0) return withArgs(w.allSix(), {keep, w.worth(best.rollValue)});
  const std::string banked = std::to_string(best.turnScore);
  // A choice that banks must carry a bankValue, which is read here without a test. Below, a
  // missing one means that banking is not allowed yet.
  if (best.banks()) {
    return withArgs(w.bankBest(), {keep, banked, w.worth(*best.bankValue), dice, w.worth(best.rollValue)});
  }
  // A turn score of 350 in points gives "banking 350 is worth ...", which then ends the sentence
  // about rolling.
  const std::string bank = best.bankValue ? withArgs(w.bankingWorth(), {banked, w.worth(*best.bankValue)})
                                          : translate("Coach", "banking is not allowed yet");
  return withArgs(w.rollBest(), {keep, dice, w.worth(best.rollValue), bank});
}

std::string exactChance(double chance) {
  return withArgs(translate("Coach", "Your chance to win now: %1."), {percent(chance)});
}

// Three or more players: the rest of the game played out, people as Expert.
// The same position gives the same estimate; the last one is kept for the
// refreshes that ask again.
std::string estimatedChance(const Game& game) {
  const GameState& s = game.state();
  // One estimate is kept for each thread, so no lock is needed; a new position replaces it.
  thread_local std::optional<std::pair<uint64_t, WinEstimate>> last;
  // Flipping the lowest bit gives the same position a different key with SortDice on than with it
  // off.
  const uint64_t key = positionKey(s) ^ (game.options().SortDice ? 1 : 0);
  if (!last || last->first != key) last = {key, estimateWin(s, game.options(), s.WhoTurn)};
  const WinEstimate& e = last->second;
  const int games = static_cast<int>(e.games);
  // translate fills in %n and withArgs the rest. A chance of 0.42 with a half width of 0.012 reads
  // "about 42%" and "within 1.2 percentage points".
  return withArgs(translate("Coach",
                            "Your chance to win now: about %1 (estimated from %n simulated games, within %2 "
                            "percentage points 19 times in 20).",
                            "", games),
                  {shownPercent(100 * e.chance, 0).toStdString(), oneDecimal(100 * e.halfWidth)});
}

// The values follow the order of CoachRow's fields. The chance to win stays empty and the best
// mark unset, for the caller to fill in.
CoachRow rowOf(const solver::Choice& c, const Wording& w) {
  return {keepText(c.way), thenText(c), w.worth(c.value), "", percent(c.nextRollFarkle), false};
}

// Two players before anyone has gone out: ranked by the exact chance to win,
// each beside its worth in points.
CoachAdvice headsUpAdvice(Game& game, const solver::TurnView& view) {
  const GameState& s = game.state();
  const Wording w(Measure::Win);
  // Two wordings are needed here: `w` prints the chances that rank the rows, `points` the score
  // shown beside them.
  const Wording points(Measure::Points);
  CoachAdvice advice;
  advice.heading = w.heading();
  const auto winGoal = win::winGoalOf(game);
  const auto pointsGoal = solver::goalOf(game);
  const std::vector<solver::Choice> choices = solver::rankChoices(*winGoal, view);
  // With nothing to set aside the turn stands before a roll of six dice, and that roll's value is
  // both the chance and the verdict.
  if (choices.empty()) {
    advice.note = withArgs(translate("Coach", "Turn score %1."), {std::to_string(s.TurnScore)});
    const double chance = winGoal->rollValue(6, s.TurnScore);
    advice.chance = exactChance(chance);
    advice.verdict = withArgs(w.rollSix(), {w.worth(chance)});
    return advice;
  }
  advice.note = withArgs(translate("Coach", "Turn score %1, %2 in the row."),
                         {std::to_string(s.TurnScore), diceText(view.inPlay.size())});
  double bestChance = choices.front().value;
  for (const solver::Choice& c : choices) {
    CoachRow row = rowOf(c, w);
    row.win = percent(c.value);
    // rowOf wrote the chance to win here, because c.value is one. The same set-aside is valued
    // again in points, so this column need not fall from row to row.
    row.worth = points.worth(pointsGoal->standValue(c.way.diceLeft, c.turnScore));
    advice.rows.push_back(std::move(row));
  }
  advice.verdict = verdictOf(choices.front(), w);
  // Passing at once, without taking anything of this roll: a choice of its own.
  if (const std::optional<double> pass = win::passAtOnceValue(game, *winGoal)) {
    const CoachRow row{translate("Coach", "nothing: pass now"),
                       translate("Coach", "bank"),
                       points.worth(s.TurnScore),
                       percent(*pass),
                       "",
                       false};
    // Rows and choices run side by side, best first, so stepping through both finds the row's
    // place. With choices of 0.52, 0.47 and 0.40, a pass worth 0.47 goes third: on a tie the
    // set-aside stays ahead.
    auto at = advice.rows.begin();
    for (const solver::Choice& c : choices) {
      if (*pass > c.value) break;
      ++at;
    }
    // Passing takes over the verdict and the chance only when it beats every set-aside outright.
    if (at == advice.rows.begin()) {
      bestChance = *pass;
      advice.verdict = withArgs(translate("Coach", "Pass now and bank %1: wins %2; the best set-aside wins %3."),
                                {std::to_string(s.TurnScore), percent(*pass), percent(choices.front().value)});
    }
    advice.rows.insert(at, row);
  }
  // Marked after the insertion, since the pass may have become the first row.
  advice.rows.front().best = true;
  advice.chance = exactChance(bestChance);
  return advice;
}

}  // namespace

// Each early return leaves the fields it has no answer for empty. A note is set on every path.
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
  const bool exact = win::exactFor(game);
  const bool lastRound = solver::playsForTarget(game);
  if (s.TurnPhase == Phase::p) {
    // The measure is chosen in the same order as for a turn still going on, so the heading stays
    // the same after a farkle.
    advice.heading = Wording(lastRound ? Measure::BeatTheLeader : exact ? Measure::Win : Measure::Points).heading();
    advice.note = translate("Coach", "Farkle: the turn scores nothing.");
    return advice;
  }
  const solver::TurnView view = solver::viewOf(game);
  // In the last round even an exact position goes on below, where choices are ranked by the chance
  // to beat the leader.
  if (exact && !lastRound) return headsUpAdvice(game, view);

  const Wording w(lastRound ? Measure::BeatTheLeader : Measure::Points);
  advice.heading = w.heading();
  // This goal has to agree with `w`: chances in the last round, points before it.
  const auto goal = solver::goalOf(game);
  const std::vector<solver::Choice> choices = solver::rankChoices(*goal, view);
  // Two players in the last round: beating the leader is winning.
  const auto chanceNow = [&](double best) { return exact ? exactChance(best) : estimatedChance(game); };
  if (choices.empty()) {
    // Nothing of a roll on the table: the turn begins with six dice.
    advice.note = withArgs(translate("Coach", "Turn score %1."), {std::to_string(s.TurnScore)});
    advice.verdict = withArgs(w.rollSix(), {w.worth(goal->rollValue(6, s.TurnScore))});
    advice.chance = chanceNow(goal->rollValue(6, s.TurnScore));
    return advice;
  }
  advice.note = withArgs(translate("Coach", "Turn score %1, %2 in the row."),
                         {std::to_string(s.TurnScore), diceText(view.inPlay.size())});
  for (const solver::Choice& c : choices) advice.rows.push_back(rowOf(c, w));
  // There is at least one row here, because an empty list of choices has already returned.
  advice.rows.front().best = true;
  advice.verdict = verdictOf(choices.front(), w);
  // The value passed counts only for two players. With more, chanceNow ignores it and gives the
  // estimate from simulated games, since a value in points or against the leader alone is not a
  // chance to win.
  advice.chance = chanceNow(choices.front().value);
  return advice;
}

}  // namespace tp
