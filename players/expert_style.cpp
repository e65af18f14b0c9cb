// Expert: plays each roll for the win. With two players the turn solver
// values every choice by the exact chance to win (game/win_chance), with more
// players by the approximation there, and in the last round by the chance to
// beat the leader. It sets aside the way worth the most, then banks or rolls
// by the same values, and in the "sp" case of a roll it may pass at once.
//
// MaxPoints, a style of the strategy lab: the same steps for the most points
// on average (in the last round, too, the chance to beat the leader). This
// is how Expert played before it played for the win.

#include "game/solver/advice.h"
#include "game/win_chance/win_advice.h"
#include "players/computer_players.h"

namespace tp {

ComputerPlayers::Step ComputerPlayers::solverDecision(Objective objective) {
  const auto roll = [&] { return act([&] { RollDice(); }); };
  const auto pass = [&] { return act([&] { PassDice(); }); };

  switch (s_.TurnPhase) {
    case Phase::p: return pass();
    case Phase::r: return roll();
    case Phase::s:
    case Phase::sp:
    case Phase::rs:
    case Phase::rsp:
    case Phase::rp: {
      const auto goal = objective == Objective::Win ? win::winGoalOf(game_) : solver::goalOf(game_);
      const std::optional<solver::Choice> choice = solver::bestChoice(*goal, solver::viewOf(game_));
      if (!choice) return Step::Go;
      const solver::Choice& best = *choice;
      if (objective == Objective::Win) {
        const std::optional<double> passNow = win::passAtOnceValue(game_, *goal);
        if (passNow && *passNow > best.value) return pass();
      }
      // Taking nothing more ranks first once the best way is set aside.
      if (!best.way.taken.empty()) {
        return act([&] {
          for (int place : best.way.clicks) {
            if (turnTakenAway()) return;
            keepAndClick(place);
          }
        });
      }
      const bool mayPass = s_.TurnPhase == Phase::rp || s_.TurnPhase == Phase::rsp;
      return mayPass && best.banks() ? pass() : roll();
    }
    case Phase::none: break;
  }
  return Step::Go;
}

}  // namespace tp
