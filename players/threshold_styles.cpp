// Normal, Cautious and Fearless: one design with the numbers of their style.

#include <algorithm>
#include <string>

#include "diagnostics/trap.h"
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
void ComputerPlayers::selectDice(const ThresholdStyle& style) {
  trapped(style.selectName, [&] {
    Pacer& pacer = game_.services().pacer;
    const auto unclicked = [&](int i) { return !s_.ComputerKeep[i]; };
    const auto takeAll = [&] {
      for (int i = 0; i < 6; ++i) {
        if (!s_.DiceCode[i].isNothing() && !s_.DiceCode[i].isNoDie() && unclicked(i)) keepAndClick(i);
      }
    };
    const auto clickFirst = [&](ScoringCode code) {
      for (int i = 0; i < 6; ++i) {
        if (s_.DiceCode[i] == code && unclicked(i)) {
          keepAndClick(i);
          return true;
        }
      }
      return false;
    };

    const auto pump = [&] {
      pacer.pumpEvents();
      return !turnTakenAway();
    };
    if (!pump()) return;
    NumDiceUp = GetNumDiceUp();
    bool unclickedNonScorer = false;
    for (int i = 0; i < 6; ++i) unclickedNonScorer = unclickedNonScorer || (s_.DiceCode[i].isNothing() && unclicked(i));
    if (!unclickedNonScorer) return takeAll();

    if (!pump()) return;
    if (NumDiceUp < style.takeAllCount) return takeAll();

    if (!pump()) return;
    bool singleOne = false;
    bool singleFive = false;
    for (int i = 0; i < 6; ++i) {
      const ScoringCode code = s_.DiceCode[i];
      if (code.isNothing() || !unclicked(i)) continue;
      if (code.letter() == '1') {
        singleOne = true;
      } else if (code.letter() == '5') {
        singleFive = true;
      } else if (code != kThreeTwos && !code.isNoDie()) {
        // A combination: take it, and with it every single 1 and 5 of the roll.
        for (int j = 0; j < 6; ++j) {
          if (!s_.DiceCode[j].isNothing() && unclicked(j)) keepAndClick(j);
        }
        return;
      }
    }
    if (!pump()) return;
    if (singleOne && clickFirst(ScoringCode::single(1))) return;
    if (!pump()) return;
    if (singleFive && clickFirst(ScoringCode::single(5))) return;
    if (!pump()) return;
    if (clickFirst(kThreeTwos)) return;
    game_.services().prompts.messageBox("Msg 519 -- Please contact Marrowick Tech Support.");
    program_.endAtOnce();
  });
}

void ComputerPlayers::SelectDiceNormal() { selectDice(kNormalStyle); }
void ComputerPlayers::SelectDiceCautious() { selectDice(kCautiousStyle); }
void ComputerPlayers::SelectDiceFearless() { selectDice(kFearlessStyle); }

}  // namespace tp
