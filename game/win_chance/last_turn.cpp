#include "game/win_chance/last_turn.h"

#include "game/solver/reach_target.h"
#include "game/win_chance/bank_chances.h"

namespace tp::win {

// Every need lies far above any break-in score (it exceeds a target), so the
// break-in never holds the bank back.
LastTurn::LastTurn(int32_t mostNeeded) {
  for (int32_t need = 0; need <= mostNeeded; need += kStep) {
    byNeed_.push_back(solver::ReachTarget(need, 0).rollValue(6, 0));
  }
}

const LastTurn& lastTurn() {
  static const LastTurn chances(2 * 10000 + kSolvedBeyondTarget + (kMostSteps + 2) * kStep);
  return chances;
}

}  // namespace tp::win
