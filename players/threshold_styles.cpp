// Normal, Cautious and Fearless: one design with the numbers of their style.

#include <algorithm>
#include <string>

#include "diagnostics/trap.h"
#include "game/dice_bits.h"
#include "players/computer_players.h"

namespace tp {

namespace {

// Three 2s, the cheapest combination (200): a single 1 or 5 is set aside
// before them, so they are taken last rather than with the combinations.
constexpr ScoringCode kThreeTwos = ScoringCode::ofAKind(3, 2);

}  // namespace

ComputerPlayers::Step ComputerPlayers::thresholdDecision(const ThresholdStyle& style) {
  Pacer& pacer = game_.services().pacer;
  const auto roll = [&] { return act([&] { RollDice(); }); };
  const auto pass = [&] { return act([&] { PassDice(); }); };
  const auto select = [&] { return act([&] { selectDice(style); }); };
  const int32_t banked = s_.current().PlayerScore;

  switch (s_.TurnPhase) {
    case Phase::p: return pass();
    case Phase::r: return roll();
    case Phase::s:
    case Phase::sp: return select();
    case Phase::rp: {
      // Someone went out: this is the final turn, so beat the leader whatever it takes.
      if (s_.WentOutPlayer != kNoPlayer) {
        int32_t leader = 0;
        for (int i = 0; i < s_.NumPlayers; ++i) leader = std::max(leader, s_.Players[i].PlayerScore);
        return leader >= s_.TurnScore + banked ? roll() : pass();
      }
      if (turnTakenAway()) return Step::EndProcedure;
      NumDiceUp = GetNumDiceUp();
      // Passing is only offered from the break-in on: bank the first points at once.
      if (banked == 0) return pass();
      if (NumDiceUp >= 1 && NumDiceUp <= 5) {
        return s_.TurnScore >= style.passThreshold[NumDiceUp] ? pass() : roll();
      }
      pacer.pumpEvents();
      game_.services().prompts.messageBox("NumDiceUp = " + std::to_string(NumDiceUp) +
                                          "\r\nError 529 - Bot Click - Please contact Marrowick.");
      program_.requestClose();
      pacer.pumpEvents();
      return Step::Go;
    }
    case Phase::rs:
    case Phase::rsp:
      if (turnTakenAway()) return Step::EndProcedure;
      NumDiceUp = GetNumDiceUp();
      if (banked == 0 && s_.TurnScore >= kGatherBeforeFirstBank) return select();
      if (NumDiceUp >= style.rollOnCount) return roll();
      return select();
    case Phase::none: break;
  }
  return Step::Go;
}

// One selection from the current roll: everything that scores when few dice
// are up or when a combination lies on the table; otherwise the one unit that
// keeps the most dice to roll again: a single 1, else a single 5, else three 2s.
// The roll is read as place masks: the faces are random, and a loop that
// branched die by die would mispredict at nearly every die.
void ComputerPlayers::selectDice(const ThresholdStyle& style) {
  trapped(style.selectName, [&] {
    using namespace dice_bits;
    Pacer& pacer = game_.services().pacer;
    const auto pump = [&] {
      pacer.pumpEvents();
      return !turnTakenAway();
    };
    const unsigned unclicked = ~s_.ComputerKeep.mask() & kAllPlaces;
    const unsigned nothing = placesWith(s_.DiceCode, ScoringCode::nothing());
    const unsigned scoring = ~(nothing | placesWith(s_.DiceCode, ScoringCode::noDie())) & kAllPlaces;
    const auto takeAll = [&] { keepAndClickAll(scoring & unclicked); };

    if (!pump()) return;
    NumDiceUp = GetNumDiceUp();
    if ((nothing & unclicked) == 0) return takeAll();

    if (!pump()) return;
    if (NumDiceUp < style.takeAllCount) return takeAll();

    if (!pump()) return;
    const unsigned ones = placesWith(s_.DiceCode, ScoringCode::single(1)) & unclicked;
    const unsigned fives = placesWith(s_.DiceCode, ScoringCode::single(5)) & unclicked;
    const unsigned threeTwos = placesWith(s_.DiceCode, kThreeTwos) & unclicked;
    // A combination: take it, and with it every single 1 and 5 of the roll
    // (every place not marked as scoring nothing).
    if ((scoring & unclicked & ~(ones | fives | threeTwos)) != 0) return keepAndClickAll(~nothing & unclicked);
    if (!pump()) return;
    if (ones != 0) return keepAndClick(firstPlace(ones));
    if (!pump()) return;
    if (fives != 0) return keepAndClick(firstPlace(fives));
    if (!pump()) return;
    if (threeTwos != 0) return keepAndClick(firstPlace(threeTwos));
    game_.services().prompts.messageBox("Msg 519 -- Please contact Marrowick Tech Support.");
    program_.endAtOnce();
  });
}

void ComputerPlayers::SelectDiceNormal() { selectDice(kNormalStyle); }
void ComputerPlayers::SelectDiceCautious() { selectDice(kCautiousStyle); }
void ComputerPlayers::SelectDiceFearless() { selectDice(kFearlessStyle); }

}  // namespace tp
