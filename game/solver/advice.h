#pragma once
// Questions a player may ask in the middle of a turn: what is each way of
// setting dice aside from this roll worth, and then bank or roll? The answers
// come from a TurnGoal, so the same question serves the ordinary turn (most
// points) and the last round (best chance to beat the leader).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/solver/set_aside.h"
#include "game/solver/turn_goal.h"

namespace tp {
class Game;
}

namespace tp::solver {

// The turn as the solver sees it.
struct TurnView {
  int32_t turnScore = 0;
  std::vector<DieInPlay> inPlay;  // dice of the last roll still in the rolling row
  bool tookFromThisRoll = false;  // some die of the last roll is already set aside
};

struct Choice {
  SetAside way;                     // empty: take nothing more from this roll
  int32_t turnScore = 0;            // after setting it aside
  int nextRollDice = 0;             // dice a further roll uses (6 when every die is set aside)
  double value = 0;                 // keeping it, then playing on best
  std::optional<double> bankValue;  // banking right after it; none when not allowed or a roll is forced
  double rollValue = 0;             // rolling right after it
  double nextRollFarkle = 0;        // the chance that roll scores nothing
  bool banks() const { return bankValue && *bankValue >= rollValue; }
};

// Every legal way, best first; between equals, the one that keeps more dice.
std::vector<Choice> rankChoices(const TurnGoal& goal, const TurnView& turn);

// The first of rankChoices, found without building the others (what a
// computer player asks at every step); nullopt when no way is legal.
std::optional<Choice> bestChoice(const TurnGoal& goal, const TurnView& turn);

// The current player's turn in `game`, and what it is played for: in the
// last round the chance to beat the leader, otherwise the most points.
TurnView viewOf(const Game& game);
std::unique_ptr<TurnGoal> goalOf(Game& game);
bool playsForTarget(const Game& game);

}  // namespace tp::solver
