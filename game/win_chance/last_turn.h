#pragma once
// The last round of a two-player game: once one player has gone out with a
// score, the other has exactly one more turn and wins only by ending strictly
// above it (a tie goes to the player who went out). That turn is played for
// nothing but reaching the points needed, which the turn solver knows
// exactly (game/solver/reach_target.h); this holds those chances by the
// points needed, for quick reading.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tp::win {

class LastTurn {
 public:
  // Chances for every need up to `mostNeeded` points.
  explicit LastTurn(int32_t mostNeeded);
  // The chance that a player at `score` ends their last turn above `outScore`.
  double beats(int32_t score, int32_t outScore) const {
    const int32_t need = outScore - score + 50;
    if (need <= 0) return 1.0;
    const std::size_t step = static_cast<std::size_t>(need / 50);
    return step < byNeed_.size() ? byNeed_[step] : 0.0;
  }
  // The same by the points needed, in steps of 50 from 0 (0 past the end).
  std::span<const double> byNeed() const { return byNeed_; }

 private:
  std::vector<double> byNeed_;  // by the points needed, in steps of 50
};

}  // namespace tp::win
