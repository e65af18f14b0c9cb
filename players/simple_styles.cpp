// The two simple styles. Simple keeps every scoring die and banks once its
// turn score passes 350; Moron takes one scoring unit per roll and passes at
// the first chance it gets.

#include "players/computer_players.h"

namespace tp {

namespace {
constexpr int32_t kSimpleBankAbove = 350;
}

ComputerPlayers::Step ComputerPlayers::simpleDecision() {
  const auto rollOn = [&] {
    if (turnTakenAway()) return Step::EndProcedure;
    rollAsPerson();
    return Step::Go;
  };
  const auto pass = [&] {
    if (turnTakenAway()) return Step::EndProcedure;
    passNow();
    return Step::Go;
  };
  switch (s_.TurnPhase) {
    case Phase::s:
    case Phase::rs:
    case Phase::sp:
    case Phase::rsp:
      for (int i = 0; i < 6; ++i) {
        if (s_.DiceCode[i].isNothing()) continue;
        if (turnTakenAway()) return Step::EndProcedure;
        clickDie(i);
      }
      return Step::Go;
    case Phase::r: return rollOn();
    case Phase::p: return pass();
    case Phase::rp: return s_.TurnScore > kSimpleBankAbove ? pass() : rollOn();
    case Phase::none: break;
  }
  return Step::Go;
}

ComputerPlayers::Step ComputerPlayers::moronDecision() {
  const auto nonScorerInPlay = [&] {
    for (int i = 0; i < 6; ++i) {
      if (s_.DiceInPlay[i] && s_.DiceCode[i].isNothing()) return true;
    }
    return false;
  };
  switch (s_.TurnPhase) {
    case Phase::s:
      for (int i = 0; i < 6; ++i) {
        if (s_.DiceCode[i].isNothing()) continue;
        if (turnTakenAway()) return Step::EndProcedure;
        clickDie(i);
        if (nonScorerInPlay()) break;
      }
      return Step::Go;
    case Phase::r:
    case Phase::rs:
      if (turnTakenAway()) return Step::EndProcedure;
      rollAsPerson();
      return Step::Go;
    case Phase::p:
    case Phase::sp:
    case Phase::rsp:
    case Phase::rp:
      if (turnTakenAway()) return Step::EndProcedure;
      passNow();
      return Step::Go;
    case Phase::none: break;
  }
  return Step::Go;
}

}  // namespace tp
