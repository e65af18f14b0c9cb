// Words the program stores and reads back: the "¤"-separated lists, the
// names of the computer styles, whose list places saved setups hold, and the
// sound names, whose keys the settings file holds.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/sound_names.h"
#include "players/style_names.h"
#include "settings/setting_keys.h"
#include "settings/sound_events.h"
#include "settings/stored_list.h"

namespace tp {
namespace {

using testing::ElementsAreArray;

// One row of the table below: the raw text and the fields it must split into. The texts are UTF-8,
// where "¤" is the two bytes C2 A4.
struct SplitCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits only.
  const char* name;
  std::string text;
  std::vector<std::string> fields;
};

class SplitList : public testing::TestWithParam<SplitCase> {};

// There is one field more than there are separators, so two separators with nothing around them
// give three empty fields, and an empty text gives one empty field rather than none.
TEST_P(SplitList, GivesEveryFieldInOrder) {
  EXPECT_THAT(splitList(GetParam().text), ElementsAreArray(GetParam().fields));
}

// Some literals are broken off after an escape because a hex escape swallows every hex digit that
// follows: "\xA4" joined to "1500" would be read as one number too large for a char. The letters a
// to f count as digits too, hence the breaks before "b" and "c".
INSTANTIATE_TEST_SUITE_P(Lists, SplitList,
                         testing::Values(SplitCase{"Empty", "", {""}}, SplitCase{"NoSeparator", "Quill", {"Quill"}},
                                         SplitCase{"Entry",
                                                   "Quill\xC2\xA4"
                                                   "1500",
                                                   {"Quill", "1500"}},
                                         // A saved setup ends every field with the separator.
                                         SplitCase{"TrailingSeparator",
                                                   "00\xC2\xA4"
                                                   "5\xC2\xA4",
                                                   {"00", "5", ""}},
                                         SplitCase{"EmptyFields", "\xC2\xA4\xC2\xA4", {"", "", ""}},
                                         SplitCase{"PromptAnswer",
                                                   "Ann\xC2\xA4"
                                                   "3\xC2\xA4turn",
                                                   {"Ann", "3", "turn"}},
                                         // Either byte of "¤" alone is no separator.
                                         SplitCase{"HalfSeparators",
                                                   "a\xC2"
                                                   "b\xA4"
                                                   "c",
                                                   {"a\xC2"
                                                    "b\xA4"
                                                    "c"}}),
                         [](const testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

// Style numbers start at 1 and list places at 0, so style 1 is at place 0 and style 8 at place 7.
TEST(StyleNames, EveryStyleNumberHasItsNameAndBack) {
  for (int number = 1; number <= 8; ++number) {
    const auto style = static_cast<ComputerStyle>(number);
    EXPECT_EQ(styleName(style), kStyleNames[static_cast<size_t>(number - 1)]);
    EXPECT_EQ(styleNamed(styleName(style)), style);
  }
  // The loop only compares the functions with the list, and would still pass if a name were
  // respelt in both. These literals catch that for two of the names.
  EXPECT_EQ(styleName(ComputerStyle::Normal), "Normal");
  EXPECT_EQ(styleName(ComputerStyle::Expert), "Expert");
}

TEST(StyleNames, TheLabsOwnStyleComesAfterTheGamesEightAndNoListShowsIt) {
  EXPECT_EQ(static_cast<int>(ComputerStyle::MaxPoints), 9);
  EXPECT_EQ(styleName(ComputerStyle::MaxPoints), "MaxPoints");
  // The name is still understood when read back, although kStyleNames lacks it, so a lookup
  // through that list alone would not be enough.
  EXPECT_EQ(styleNamed("MaxPoints"), ComputerStyle::MaxPoints);
  EXPECT_EQ(kStyleNames.size(), 8u);
  for (const char* listed : kStyleNames) EXPECT_STRNE(listed, "MaxPoints");
}

// Names are case-sensitive, and 0 and 10 lie just outside the numbers 1 to 9. An unknown number
// gives the empty name, which itself reads back as no style.
TEST(StyleNames, UnknownNamesAndNumbersAreNoStyle) {
  EXPECT_EQ(styleNamed("normal"), std::nullopt);
  EXPECT_EQ(styleNamed(""), std::nullopt);
  EXPECT_EQ(styleName(static_cast<ComputerStyle>(0)), "");
  EXPECT_EQ(styleName(static_cast<ComputerStyle>(10)), "");
}

// The keys as settings files hold them; each sound's default is one of the
// recordings written at start-up, and the "Customize Sounds" list offers it.
TEST(SoundNames, EverySoundKeepsItsStoredKeyItsRecordingAndItsListEntry) {
  // The keys are spelt out here rather than taken from keys::kSounds, so a changed key fails the
  // test instead of silently no longer matching existing settings files.
  const std::vector<std::pair<std::string_view, std::string_view>> stored = {
      {sound::Farkle, "FarkleSound"},   {sound::OneDie, "OneDieSound"},    {sound::MultiDie, "MultiDieSound"},
      {sound::Passem1, "Passem1Sound"}, {sound::Passem2, "Passem2Sound"},  {sound::MoveDie, "MoveDieSound"},
      {sound::Undo, "UndoSound"},       {sound::GameOver, "GameOverSound"}};
  // Must stop the test on a mismatch, since the loop uses the same index for both lists and could
  // run past the end of kSounds.
  ASSERT_EQ(stored.size(), keys::kSounds.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    const auto& [name, key] = stored[i];
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(keys::kSounds[i].name, name);
    EXPECT_EQ(keys::kSounds[i].key, key);
    // Exactly one match is wanted: 0 would mean a default without a recording, 2 a recording
    // listed twice.
    EXPECT_EQ(std::count_if(kDefaultSounds.begin(), kDefaultSounds.end(),
                            [&](const DefaultSound& d) { return d.file == keys::defaultSoundFile(name); }),
              1);
    EXPECT_EQ(
        std::count_if(kSoundEvents.begin(), kSoundEvents.end(), [&](const SoundEvent& e) { return e.name == name; }),
        1);
  }
  // The going-out recording is checked apart from the table above, and its place matters: it has
  // to be the last entry of kDefaultSounds.
  EXPECT_EQ(kDefaultSounds.back().file, kGoingOutSoundFile);
  EXPECT_EQ(kGoingOutSoundFile, "overtop.wav");
}

}  // namespace
}  // namespace tp
