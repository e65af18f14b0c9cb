// The theme's files and rules without a window: the order of the folder
// listings, the colour files beside the backgrounds, the dice set file names,
// the tray colour of each dice set and the colour squares.

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "settings/sort_collection.h"
#include "settings/theme_files.h"

namespace tp {
namespace {

using test::SettingsFolders;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Names = std::vector<std::string>;

// Each row must match in full, so a dropped duplicate fails just as a wrong order does. Case is
// not folded: "Zoo.jpg" comes before "zebra.jpg" because Z has code 90 and z has 122.
TEST(SortCollection, OrdersTextByCharacterCodeAndNumbersByValue) {
  struct Case {
    const char* what;
    Names in;
    Names out;
  };
  // Plain text order would turn the third row into -1, 10, 100, 2.5, 9. The row after it shows
  // that numbers go ahead of texts when both are in one list.
  const Case cases[] = {
      {"capitals before small letters", {"zebra.jpg", "Autumn.jpg", "Zoo.jpg"}, {"Autumn.jpg", "Zoo.jpg", "zebra.jpg"}},
      {"a shorter name first", {"Blue2.bmp", "Blue.bmp"}, {"Blue.bmp", "Blue2.bmp"}},
      {"numbers by value", {"10", "9", "100", "-1", "2.5"}, {"-1", "2.5", "9", "10", "100"}},
      {"numbers among texts", {"b", "10", "A", "9"}, {"9", "10", "A", "b"}},
      {"duplicates kept", {"Red", "Blue", "Red", "Blue"}, {"Blue", "Blue", "Red", "Red"}},
      {"one item", {"Satin.jpg"}, {"Satin.jpg"}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SortCollection(c.in), c.out);
  }
}

// Every order of five names comes out the same, and as std::sort with the same comparison.
TEST(SortCollection, EveryOrderOfTheInputSortsAlike) {
  // Two numbers among three texts, so the permutations mix number with number, text with text and
  // number with text.
  Names names{"Old.Glory.jpg", "10", "autumn.jpg", "Zoo.jpg", "9"};
  Names expected = names;
  std::sort(expected.begin(), expected.end(), collectionLess);
  // next_permutation steps upward in plain string order and stops after the last arrangement, so
  // it has to start from the smallest one. The five names differ, which gives 5! = 120 inputs;
  // starting from the order written above would skip some of them.
  std::sort(names.begin(), names.end());
  do {
    // An assertion, so that one broken comparison stops the loop at the first bad order instead of
    // being reported up to 120 times.
    ASSERT_EQ(SortCollection(names), expected);
  } while (std::next_permutation(names.begin(), names.end()));
}

TEST(ThemeFiles, BackgroundsAreListedSortedWithTheColourOfTheirColourFile) {
  SettingsFolders f;
  f.put("Background/zebra.jpg", "x");
  f.put("Background/Autumn.jpg", "x");
  f.put("Background/Zoo.jpg", "x");
  f.put("Background/Old.Glory.jpg", "x");
  // The line ending after the digit must not spoil the number: 6 is still expected.
  f.put("Background/Autumn.clr", "6\r\n");
  f.put("Background/Zoo.clr", "blue");  // not a number
  f.put("Background/Old.clr", "4");     // Old.Glory.jpg takes the colour of Old.clr
  // A decoy. The colour file's name is cut at the first dot of the picture's name, so Old.clr
  // gives 4; cutting at the last dot would read this file and give 2.
  f.put("Background/Old.Glory.clr", "2");
  f.put("Background/notes.txt", "x");  // neither pictures ...
  f.put("Background/Satin.bmp", "x");
  std::filesystem::create_directories(f.path("Background/Folder.jpg"));  // ... nor folders

  const BackgroundListing listing = ReadBackgroundData(backgroundFolder(f.userData()));
  EXPECT_THAT(listing.files, ElementsAre("Autumn.jpg", "Old.Glory.jpg", "Zoo.jpg", "zebra.jpg"));
  // A colour file that holds no number (Zoo) and one that does not exist (zebra) both end as
  // colour 0, and the picture stays listed.
  EXPECT_THAT(listing.colourIndex,
              ElementsAre(Pair("Autumn.jpg", 6), Pair("Old.Glory.jpg", 4), Pair("Zoo.jpg", 0), Pair("zebra.jpg", 0)));
}

TEST(ThemeFiles, EmptyOrMissingFoldersListNothing) {
  SettingsFolders f;
  EXPECT_THAT(ReadDiceData(diceFolder(f.userData())), IsEmpty());
  EXPECT_THAT(ReadBackgroundData(backgroundFolder(f.userData())).files, IsEmpty());
  // The checks above ran before this test made either folder; from here both exist but are empty.
  // The two states must give the same empty result.
  std::filesystem::create_directories(f.path("Dice"));
  std::filesystem::create_directories(f.path("Background"));
  EXPECT_THAT(ReadDiceData(diceFolder(f.userData())), IsEmpty());
  EXPECT_THAT(ReadBackgroundData(backgroundFolder(f.userData())).files, IsEmpty());
}

// Names keep their extension and their inner dots. "Blue.bmp" precedes "Blue2.bmp" because the dot
// (46) is below the digit 2 (50), "bubbles.bmp" comes last for its small letter, and the png is
// left out.
TEST(ThemeFiles, DiceSetsAreTheBitmapsOfTheDiceFolderSorted) {
  SettingsFolders f;
  for (const char* name : {"Red.bmp", "Blue2.bmp", "Blue.bmp", "My.Dice.bmp", "bubbles.bmp", "Red.png"}) {
    f.put(std::string("Dice/") + name, "x");
  }
  EXPECT_THAT(ReadDiceData(diceFolder(f.userData())),
              ElementsAre("Blue.bmp", "Blue2.bmp", "My.Dice.bmp", "Red.bmp", "bubbles.bmp"));
}

TEST(ThemeFiles, DiceSetNamesMapBackToTheirFiles) {
  const std::string data = "/home/ann/.local/share/Tumblepip";
  // make_dice_filename adds the folder and ".bmp" to a bare set name, while diceSetFile below
  // takes the file name as listed, extension included.
  EXPECT_EQ(make_dice_filename(data, "Red"), data + "/Dice/Red.bmp");
  EXPECT_EQ(make_dice_filename(data, "My"), data + "/Dice/My.bmp");
  EXPECT_EQ(diceSetFile(data, "Red.bmp"), data + "/Dice/Red.bmp");
  // Listed as "My", but the name alone would miss the file.
  EXPECT_EQ(diceSetFile(data, "My.Dice.bmp"), data + "/Dice/My.Dice.bmp");
  // Unlike the two dice functions, colourFileOf is given the folder itself, with its closing
  // slash. A name without a dot, as in the next check, is kept whole before ".clr" is added.
  EXPECT_EQ(colourFileOf(data + "/Background/", "Old.Glory.jpg"), data + "/Background/Old.clr");
  EXPECT_EQ(colourFileOf(data + "/Background/", "(None)"), data + "/Background/(None).clr");
}

TEST(ThemeFiles, EachDiceSetHasItsTrayColourAndEveryOtherNameBlack) {
  struct Case {
    const char* name;
    int red, green, blue;
  };
  // The last three rows show that names must match exactly: a small first letter, a trailing space
  // or an empty name each give black.
  const Case cases[] = {
      {"Antique", 166, 2, 2},   {"Blue", 0, 80, 0},      {"Bright", 0, 109, 193},    {"Bubbles", 0, 128, 255},
      {"Cartoon", 2, 127, 255}, {"Clouds", 2, 127, 255}, {"Digital", 0, 0, 0},       {"Green", 166, 2, 2},
      {"Hearts", 0, 80, 0},     {"Ivory", 114, 64, 5},   {"Marbles", 128, 128, 255}, {"Red", 0, 80, 0},
      {"Roman", 243, 142, 23},  {"Spheres", 0, 80, 0},   {"White", 166, 2, 2},       {"OneFive", 0, 80, 0},
      {"Patriot", 0, 0, 0},     {"bubbles", 0, 0, 0},    {"Red ", 0, 0, 0},          {"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rgb tray = get_back_for_dice(c.name);
    EXPECT_EQ(tray.red, c.red);
    EXPECT_EQ(tray.green, c.green);
    EXPECT_EQ(tray.blue, c.blue);
  }
}

TEST(ThemeFiles, ColourSquaresFollowThePaletteButShowPureCyanWithTheirMarkReadable) {
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Rgb square = kColourSquares[static_cast<size_t>(i)];
    const Rgb palette = rgbOf(kTextPalette[static_cast<size_t>(i)]);
    // Place 6 is the one square that departs from the palette, and only in its red part. Checking
    // the palette's 128 as well keeps the exception honest: if the palette itself changed, this
    // would fail.
    if (i == 6) {
      EXPECT_EQ(square.red, 0);
      EXPECT_EQ(palette.red, 128);
    } else {
      EXPECT_EQ(square.red, palette.red);
    }
    EXPECT_EQ(square.green, palette.green);
    EXPECT_EQ(square.blue, palette.blue);
    EXPECT_EQ(checkMarkIsWhite(i), i == 0 || i == 4);
  }
}

}  // namespace
}  // namespace tp
