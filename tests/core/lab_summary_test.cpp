// The lab's summary of a run: parts merged give the very figures of the whole.

#include <gtest/gtest.h>

#include <string>

#include "tools/lab/format.h"
#include "tools/lab/summary.h"

namespace tp::lab {
namespace {

TEST(LabStatistics, SummariesOfPartsMergeToTheSummaryOfTheWhole) {
  const TurnRecord turns[] = {
      {0, ComputerStyle::Normal, true, 0, 0},      {1, ComputerStyle::Cautious, false, 550, 550},
      {0, ComputerStyle::Normal, false, 600, 600}, {1, ComputerStyle::Fearless, false, 300, 850},
      {0, ComputerStyle::Normal, true, 0, 600},    {1, ComputerStyle::Cautious, false, 5000, 5850},
  };
  const GameRecord games[] = {{1, {600, 5850}, 1, 6}, {2, {5000, 5000}, 0, 9, 0, 0, true}};

  Summary whole(2);
  Summary first(2);
  Summary second(2);
  for (size_t i = 0; i < std::size(turns); ++i) {
    whole.addTurn(turns[i]);
    (i < 2 ? first : second).addTurn(turns[i]);
  }
  whole.addGame(games[0]);
  whole.addGame(games[1]);
  first.addGame(games[0]);
  second.addGame(games[1]);
  second.merge(first);

  EXPECT_EQ(second, whole);
  EXPECT_EQ(whole.games(), 2);
  EXPECT_EQ(whole.ties(), 1) << "a shared top score is a tie, not a win";
  EXPECT_EQ(whole.wins(), (std::vector<int64_t>{0, 1}));
  const StyleTurns& normal = whole.byStyle().at(ComputerStyle::Normal);
  EXPECT_EQ(normal.points.count(), 3);
  EXPECT_EQ(normal.farkles, 2);
  EXPECT_EQ(normal.brokenInPoints.count(), 1) << "only the farkle at 600 began on the board";
  EXPECT_DOUBLE_EQ(normal.points.mean(), 200.0);
}

// Report text grows as it needs: a line far longer than the 512 bytes the
// reports were once formatted in comes out whole.
TEST(LabReports, ALongLineIsNeverCutOff) {
  const std::string name(5000, 'x');
  std::string out = "Game 1: ";
  append(out, "{:>6} {} {:.1f}%\n", 42, name, 12.345);
  EXPECT_EQ(out, "Game 1:     42 " + name + " 12.3%\n");
}

}  // namespace
}  // namespace tp::lab
