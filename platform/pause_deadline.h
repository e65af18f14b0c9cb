#pragma once
// When a pause should end. A pause that follows the one before it closely
// belongs to the same paced sequence (the frames of a roll, the dice of a
// group set aside, the steps of a computer turn): it ends its length after the
// end of that one, not after whatever drawing and deciding came between, so a
// sequence of pauses lasts the sum of their lengths however long the painting
// takes. A pause after a longer gap starts afresh from the moment it is asked for.

#include <chrono>
#include <optional>

namespace tp {

class PauseDeadline {
 public:
  using Clock = std::chrono::steady_clock;

  // Work between two pauses of one sequence takes less than this.
  static constexpr std::chrono::milliseconds kSameSequence{50};

  // The time a pause of `milliseconds` asked for at `now` should end.
  Clock::time_point next(Clock::time_point now, int milliseconds) {
    const bool follows = last_ && now - *last_ <= kSameSequence;
    last_ = (follows ? *last_ : now) + std::chrono::milliseconds(milliseconds);
    return *last_;
  }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace tp
