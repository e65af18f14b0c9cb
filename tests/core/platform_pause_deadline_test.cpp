// Pause deadlines: the pauses of one sequence end at the sum of their lengths
// whatever happens between them; a pause after a gap starts afresh.

#include <gtest/gtest.h>

#include "platform/pause_deadline.h"

namespace tp {
namespace {

using std::chrono::milliseconds;
using Clock = PauseDeadline::Clock;

TEST(PauseDeadline, SequenceLastsTheSumOfItsPausesWhateverTheWorkBetween) {
  PauseDeadline deadline;
  const Clock::time_point start{};
  // A roll of six dice: thirty pauses of 10 ms, with 3 ms of painting before each returns.
  Clock::time_point now = start;
  Clock::time_point end{};
  for (int frame = 0; frame < 30; ++frame) {
    end = deadline.next(now, 10);
    now = std::max(now + milliseconds(3), end);
  }
  EXPECT_EQ(end - start, milliseconds(300));
}

TEST(PauseDeadline, PaintingLongerThanAPauseIsMadeUpByTheNextOnes) {
  PauseDeadline deadline;
  const Clock::time_point start{};
  Clock::time_point end = deadline.next(start, 20);
  Clock::time_point now = end + milliseconds(30);  // the next frame came 30 ms late
  end = deadline.next(now, 20);
  EXPECT_EQ(end - start, milliseconds(40));  // already due: no sleep
  now += milliseconds(1);
  end = deadline.next(now, 20);
  EXPECT_EQ(end - start, milliseconds(60));
}

TEST(PauseDeadline, PauseAfterAGapStartsWhenItIsAskedFor) {
  PauseDeadline deadline;
  const Clock::time_point start{};
  const Clock::time_point first = deadline.next(start, 100);
  const Clock::time_point later = first + PauseDeadline::kSameSequence + milliseconds(1);
  EXPECT_EQ(deadline.next(later, 200), later + milliseconds(200));
  // Within the gap the next pause still continues the sequence.
  const Clock::time_point soon = later + milliseconds(200) + PauseDeadline::kSameSequence;
  EXPECT_EQ(deadline.next(soon, 50), later + milliseconds(250));
}

}  // namespace
}  // namespace tp
