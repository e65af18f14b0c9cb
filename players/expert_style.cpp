// Expert: plays each roll as the turn solver values it. It sets aside the
// way worth the most and then banks or rolls by the same values: the most
// points on average, or in the last round the best chance to beat the leader.
// Before the break-in it counts only banks the rules allow.

#include "game/solver/advice.h"
#include "players/computer_players.h"

namespace tp {

ComputerPlayers::Step ComputerPlayers::expertDecision() {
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
      const auto goal = solver::goalOf(game_);
      const std::vector<solver::Choice> choices = solver::rankChoices(*goal, solver::viewOf(game_));
      if (choices.empty()) return Step::Go;
      const solver::Choice& best = choices.front();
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
