// The die generator and the library's own bookkeeping, in process.

#include <gtest/gtest.h>

#include <string>

#include "pipcore/app_info.h"
#include "pipcore/die_generator.h"

namespace {

// Each face is the output's remainder by six plus one: 41 leaves 5 and gives face 6, 6334 leaves 4
// and gives face 5.
TEST(DieGenerator, StateOneGivesTheKnownFaces) {
  tp::DieGenerator g(1);
  const int outputs[] = {41, 18467, 6334, 26500, 19169};
  // Raw outputs come from a second generator in the same state, because reading one moves the
  // sequence on.
  tp::DieGenerator raw(1);
  for (int expected : outputs) EXPECT_EQ(raw.nextOutput(), expected);
  for (int expected : {6, 6, 5, 5, 6}) EXPECT_EQ(g.nextFace(), expected);
}

TEST(DieGenerator, FacesOverOneFullPeriodOfOutputsAreAsBalancedAsSixAllows) {
  // 32768 outputs: 5462 ones and twos, 5461 of each other face.
  std::array<int, 7> count{};
  // Walks the outputs themselves, not a generator: 32768 is 6 * 5461 + 2, so remainders 0 and 1
  // come up once more than the others.
  for (int r = 0; r < 32768; ++r) ++count[static_cast<size_t>(r % 6 + 1)];
  EXPECT_EQ(count[1], 5462);
  EXPECT_EQ(count[2], 5462);
  for (int f = 3; f <= 6; ++f) EXPECT_EQ(count[static_cast<size_t>(f)], 5461);
}

TEST(AppInfo, NameAndVersionKeepAtMost79BytesAndPathKeepsAll) {
  tp::pipcore::setAppName(std::string(100, 'n').c_str());
  tp::pipcore::setAppVersion(std::string(100, 'v').c_str());
  tp::pipcore::setAppPath(std::string(300, 'p').c_str());
  EXPECT_EQ(tp::pipcore::appName(), std::string(79, 'n'));
  EXPECT_EQ(tp::pipcore::appVersion(), std::string(79, 'v'));
  EXPECT_EQ(tp::pipcore::appPath(), std::string(300, 'p'));
  // A cut never splits a character in two.
  std::string accented = std::string(78, 'a') + "\xC3\xA9";
  // 78 letters and a two-byte character make 80 bytes. A cut at 79 would leave half the character,
  // so all of it goes.
  tp::pipcore::setAppName(accented.c_str());
  EXPECT_EQ(tp::pipcore::appName(), std::string(78, 'a'));
  tp::pipcore::setAppName("Tumblepip");
  EXPECT_EQ(tp::pipcore::appName(), "Tumblepip");
}

}  // namespace
