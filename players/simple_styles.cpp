// The two simple styles. Simple keeps every scoring die and banks once its
// turn score passes 350; Moron takes one scoring unit per roll and passes at
// the first chance it gets.

#include "game/dice_bits.h"
#include "players/computer_players.h"

namespace tp {

namespace {
constexpr int32_t kSimpleBankAbove = 350;

// The places whose die is not marked as scoring nothing (places with no die
// included): the ones these styles click, first to last.
unsigned placesNotNothing(const GameState& s) {
  return ~dice_bits::placesWith(s.DiceCode, ScoringCode::nothing()) & dice_bits::kAllPlaces;
}
}  // namespace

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
      for (unsigned places = placesNotNothing(s_); places != 0; places &= places - 1) {
        if (turnTakenAway()) return Step::EndProcedure;
        clickDie(dice_bits::firstPlace(places));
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
    return (s_.DiceInPlay.mask() & dice_bits::placesWith(s_.DiceCode, ScoringCode::nothing())) != 0;
  };
  switch (s_.TurnPhase) {
    case Phase::s:
      for (unsigned places = placesNotNothing(s_); places != 0; places &= places - 1) {
        if (turnTakenAway()) return Step::EndProcedure;
        clickDie(dice_bits::firstPlace(places));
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
