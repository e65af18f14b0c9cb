// Words the program stores and reads back: the "¤"-separated lists and the
// names of the computer styles, whose list places saved setups hold.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "players/style_names.h"
#include "settings/stored_list.h"

namespace tp {
namespace {

using testing::ElementsAreArray;

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};

class SplitList : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitList, GivesEveryFieldInOrder) { EXPECT_THAT(splitList(GetParam().text), ElementsAreArray(GetParam().fields)); }

INSTANTIATE_TEST_SUITE_P(
    Lists, SplitList,
    testing::Values(SplitCase{"Empty", "", {""}}, SplitCase{"NoSeparator", "Quill", {"Quill"}},
                    SplitCase{"Entry", "Quill\xC2\xA4" "1500", {"Quill", "1500"}},
                    // A saved setup ends every field with the separator.
                    SplitCase{"TrailingSeparator", "00\xC2\xA4" "5\xC2\xA4", {"00", "5", ""}},
                    SplitCase{"EmptyFields", "\xC2\xA4\xC2\xA4", {"", "", ""}},
                    SplitCase{"PromptAnswer", "Ann\xC2\xA4" "3\xC2\xA4turn", {"Ann", "3", "turn"}},
                    // Either byte of "¤" alone is no separator.
                    SplitCase{"HalfSeparators", "a\xC2" "b\xA4" "c", {"a\xC2" "b\xA4" "c"}}),
    [](const testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

TEST(StyleNames, EveryStyleNumberHasItsNameAndBack) {
  for (int number = 1; number <= 8; ++number) {
    const auto style = static_cast<ComputerStyle>(number);
    EXPECT_EQ(styleName(style), kStyleNames[static_cast<size_t>(number - 1)]);
    EXPECT_EQ(styleNamed(styleName(style)), style);
  }
  EXPECT_EQ(styleName(ComputerStyle::Normal), "Normal");
  EXPECT_EQ(styleName(ComputerStyle::Expert), "Expert");
}

TEST(StyleNames, UnknownNamesAndNumbersAreNoStyle) {
  EXPECT_EQ(styleNamed("normal"), std::nullopt);
  EXPECT_EQ(styleNamed(""), std::nullopt);
  EXPECT_EQ(styleName(static_cast<ComputerStyle>(0)), "");
  EXPECT_EQ(styleName(static_cast<ComputerStyle>(9)), "");
}

}  // namespace
}  // namespace tp
