// The saved game setup in its row-list form, byte for byte, and its way
// through GameSettings: what a read gives, what it writes, what it refuses;
// and the other keys that are read afresh at each use, with the one change
// signal every write sends.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "diagnostics/vb_error.h"
#include "settings/saved_setup.h"
#include "settings/setting_keys.h"
#include "support/ini_lines.h"

namespace tp {
namespace {

using test::keyLines;
using test::SettingsFolders;
using testing::ElementsAre;

// Passed to ReadSavedSetup as the bound for a stored style, so 0 to 7 are accepted. The
// damaged-setup test below stores 8 and expects it to be refused.
constexpr std::size_t kStyles = 8;  // Normal ... Expert

// "a", "b" ... each followed by "¤".
std::string rows(const std::vector<std::string>& fields) {
  // The separator goes after every field, the last one too, so eight fields give eight separators:
  // rows({"a", "b"}) is "a¤b¤", not "a¤b". The two bytes are the UTF-8 form of "¤".
  std::string text;
  for (const std::string& f : fields) text += f + "\xC2\xA4";
  return text;
}

// One row of a setup as the tests spell it. A person's style is given as well, so that a test can
// show it is left out of the stored list.
struct Seat {
  const char* name;
  bool computer;
  int style;
};

// The player count is passed apart from the seats because the two can differ: a game for one
// player has two seats, the opponent sitting in row 1. Rows past the given seats keep what
// SavedSetup starts with. The rows are indexed without a check, so seats must not outnumber them.
SavedSetup setupOf(const std::vector<Seat>& seats, int players) {
  SavedSetup s;
  s.players = players;
  for (size_t i = 0; i < seats.size(); ++i) {
    s.names[i] = seats[i].name;
    s.computer[i] = seats[i].computer;
    s.styles[i] = seats[i].style;
  }
  return s;
}

// The three strings are the whole stored text of each list, separators included, so a change of a
// single byte fails the case.
struct RowListCase {
  const char* what;
  SavedSetup setup;
  std::string names, computers, styles;
};

// Names and computer flags fill the rows below the player count, and the rest hold "~". A style is
// written as its number only for a computer row; the other rows hold their index twice. With Red a
// person, Blue a computer of style 5 and Gold a computer of style 0, the list begins 00, 5, 0, 33.
// A one-player setup is the exception: the opponent's style is written in row 1 although that
// row's name and flag are "~".
TEST(SavedSetupRowLists, AreWrittenByteForByte) {
  const std::vector<RowListCase> cases = {
      {"three players: Red, Blue the Genius, Gold the Normal",
       setupOf({{"Red", false, 3}, {"Blue", true, 5}, {"Gold", true, 0}}, 3),
       rows({"Red", "Blue", "Gold", "~", "~", "~", "~", "~"}), rows({"False", "True", "True", "~", "~", "~", "~", "~"}),
       rows({"00", "5", "0", "33", "44", "55", "66", "77"})},
      {"one player against a Fearless opponent", setupOf({{"Player1", false, 0}, {"Computer", true, 2}}, 1),
       rows({"Player1", "~", "~", "~", "~", "~", "~", "~"}), rows({"False", "~", "~", "~", "~", "~", "~", "~"}),
       rows({"00", "2", "22", "33", "44", "55", "66", "77"})},
      {"one player against Expert", setupOf({{"Ann", false, 0}, {"Computer", true, 7}}, 1),
       rows({"Ann", "~", "~", "~", "~", "~", "~", "~"}), rows({"False", "~", "~", "~", "~", "~", "~", "~"}),
       rows({"00", "7", "22", "33", "44", "55", "66", "77"})},
      {"one player against a Cautious opponent: its 1 stands for the 11",
       setupOf({{"Ann", false, 0}, {"Computer", true, 1}}, 1), rows({"Ann", "~", "~", "~", "~", "~", "~", "~"}),
       rows({"False", "~", "~", "~", "~", "~", "~", "~"}), rows({"00", "1", "22", "33", "44", "55", "66", "77"})},
      {"two people: no style is stored", setupOf({{"Ann", false, 4}, {"Bob", false, 6}}, 2),
       rows({"Ann", "Bob", "~", "~", "~", "~", "~", "~"}), rows({"False", "False", "~", "~", "~", "~", "~", "~"}),
       rows({"00", "11", "22", "33", "44", "55", "66", "77"})},
      {"eight players, every style",
       setupOf({{"A", true, 7},
                {"B", true, 6},
                {"C", true, 5},
                {"D", false, 4},
                {"E", true, 3},
                {"F", true, 2},
                {"G", true, 1},
                {"H", true, 0}},
               8),
       rows({"A", "B", "C", "D", "E", "F", "G", "H"}),
       rows({"True", "True", "True", "False", "True", "True", "True", "True"}),
       rows({"7", "6", "5", "33", "3", "2", "1", "0"})},
      {"names as typed, empty ones too", setupOf({{"", false, 0}, {"Zoë 11", false, 0}}, 2),
       rows({"", "Zoë 11", "~", "~", "~", "~", "~", "~"}), rows({"False", "False", "~", "~", "~", "~", "~", "~"}),
       rows({"00", "11", "22", "33", "44", "55", "66", "77"})},
  };
  for (const RowListCase& c : cases) {
    // Names the case in a failure message, since the three comparisons are the same lines for each
    // case.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.setup.nameList(), c.names);
    EXPECT_EQ(c.setup.computerList(), c.computers);
    EXPECT_EQ(c.setup.styleList(), c.styles);
  }
}

// Each test starts with an ini file that holds none of the saved setup's keys, so a test sees
// either the defaults or what it wrote itself.
class SavedSetupStore : public testing::Test {
 protected:
  SavedSetupStore() {
    f.put("Dice/Red.bmp", "BM");
    // The dice picture has to be in place before the settings are loaded, as the ini names it by
    // its full path.
    f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Red.bmp") + "\nBackground=(None)\n");
    settings = f.load();
  }

  // The number of the error a read raises; 0 when it reads.
  int32_t readError() {
    // Only a VbError becomes a number. Another exception type passes through and fails the test
    // instead of being taken for an expected refusal.
    try {
      settings->ReadSavedSetup(kStyles);
    } catch (const VbError& e) {
      return e.number;
    }
    return 0;
  }

  // Declared before the settings so that it is built first and destroyed last; the settings are
  // loaded from its folders.
  SettingsFolders f;
  std::unique_ptr<GameSettings> settings;
};

// Checks the stored text first and the values read from it second, so a mistake made alike in
// writing and reading cannot cancel itself out.
TEST_F(SavedSetupStore, AWrittenSetupIsStoredInItsSixKeysAndReadsBackTheSame) {
  SavedSetup setup = setupOf({{"Red", false, 0}, {"Blue", true, 5}, {"Gold", true, 0}}, 3);
  setup.playTo = 10000;
  setup.breakIn = 1000;
  settings->WriteSavedSetup(setup);
  // Kept as it stood before the read, for the comparison at the end of the test.
  const std::string ini = f.iniText();
  EXPECT_THAT(keyLines(ini, "defPlayToScore"), ElementsAre("defPlayToScore=10000"));
  EXPECT_THAT(keyLines(ini, "defBreakInScore"), ElementsAre("defBreakInScore=1000"));
  EXPECT_THAT(keyLines(ini, "defNumPlayers"), ElementsAre("defNumPlayers=3"));
  EXPECT_THAT(keyLines(ini, "defPlayerNameString"),
              ElementsAre("defPlayerNameString=" + rows({"Red", "Blue", "Gold", "~", "~", "~", "~", "~"})));
  EXPECT_THAT(keyLines(ini, "defPlayerIsCompString"),
              ElementsAre("defPlayerIsCompString=" + rows({"False", "True", "True", "~", "~", "~", "~", "~"})));
  EXPECT_THAT(keyLines(ini, "defPlayerStyleString"),
              ElementsAre("defPlayerStyleString=" + rows({"00", "5", "0", "33", "44", "55", "66", "77"})));

  const SavedSetup read = settings->ReadSavedSetup(kStyles);
  EXPECT_EQ(read.players, 3);
  EXPECT_EQ(read.playTo, 10000);
  EXPECT_EQ(read.breakIn, 1000);
  // Only the rows below the player count are compared. The round brackets matter: with braces the
  // vector would hold the two iterators instead of the names between them.
  EXPECT_THAT(std::vector(read.names.begin(), read.names.begin() + 3), ElementsAre("Red", "Blue", "Gold"));
  EXPECT_THAT(std::vector(read.computer.begin(), read.computer.begin() + 3), ElementsAre(false, true, true));
  // Styles only for the computer rows: the person's row keeps what the dialog shows.
  EXPECT_THAT(read.styles,
              ElementsAre(std::nullopt, 5, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(f.iniText(), ini);  // reading writes nothing
}

// With no key stored, the read falls back on defaults and stores the three lists, but not the
// count. The stored name list has no separator after its last name, unlike the lists built by
// rows(). In the styles only row 1 holds a real one, "0", which is the Normal opponent; rows 2 to
// 7 hold fillers although their flags say "True".
TEST_F(SavedSetupStore, TheFirstReadWritesTheDefaultListsAndGivesOnePlayerAgainstANormalOpponent) {
  const SavedSetup read = settings->ReadSavedSetup(kStyles);
  EXPECT_EQ(read.players, 1);
  EXPECT_EQ(read.names[0], "Player1");
  EXPECT_FALSE(read.computer[0]);
  EXPECT_EQ(read.styles[1], 0);
  const std::string ini = f.iniText();
  EXPECT_THAT(keyLines(ini, "defNumPlayers"), testing::IsEmpty());  // not written back
  EXPECT_THAT(keyLines(ini, "defPlayerNameString"),
              ElementsAre("defPlayerNameString=Player1\xC2\xA4Player2\xC2\xA4Player3\xC2\xA4Player4\xC2\xA4"
                          "Player5\xC2\xA4Player6\xC2\xA4Player7\xC2\xA4Player8"));
  EXPECT_THAT(
      keyLines(ini, "defPlayerIsCompString"),
      ElementsAre("defPlayerIsCompString=" + rows({"False", "True", "True", "True", "True", "True", "True", "True"})));
  // Written under the spelling the reads have always used.
  EXPECT_THAT(keyLines(ini, "defPlayerStyleString"),
              ElementsAre("defPlayerstyleString=" + rows({"00", "0", "22", "33", "44", "55", "66", "77"})));
}

// Text without a number falls back to one player and raises nothing. A number out of range is
// treated differently: "0" and "9" raise an error in the next test.
TEST_F(SavedSetupStore, ACountThatIsNoNumberReadsAsOnePlayer) {
  for (const char* count : {"many", "", "  "}) {
    f.shared().WriteInfoValue(keys::defNumPlayers, count);
    EXPECT_EQ(settings->ReadSavedSetup(kStyles).players, 1) << count;
  }
}

// Each case spoils one value of an otherwise good three-player setup and expects the error number
// of that damage. A list may be too short in two ways: "Ann¤Bob" has no third name for a count of
// 3, and a lone "00" has no row 1 for the opponent's style in a one-player game.
TEST_F(SavedSetupStore, ADamagedSetupRaisesTheErrorTheDialogHasAlwaysReported) {
  struct Case {
    const char* what;
    std::string count, names, computers, styles;
    int32_t error;
  };
  const std::string names3 = rows({"Ann", "Bob", "Cy", "~", "~", "~", "~", "~"});
  const std::string comps3 = rows({"False", "True", "True", "~", "~", "~", "~", "~"});
  // Bob and Cy are computers, so their styles 6 and 4 are read as numbers. The spoiled styles
  // below sit in Bob's row for that reason; Ann's "00" is a filler.
  const std::string styles = rows({"00", "6", "4", "33", "44", "55", "66", "77"});
  // The good setup comes last, showing that the refused reads before it leave nothing behind that
  // would spoil a later one.
  const std::vector<Case> cases = {
      {"nine players", "9", names3, comps3, styles, 340},
      {"no players", "0", names3, comps3, styles, 340},
      {"names short of a row", "3",
       "Ann\xC2\xA4"
       "Bob",
       comps3, styles, err::SubscriptOutOfRange},
      {"a style past Expert", "3", names3, comps3, rows({"00", "8", "4", "33", "44", "55", "66", "77"}),
       err::InvalidPropertyValue},
      {"a style that is no number", "3", names3, comps3, rows({"00", "six", "4", "33", "44", "55", "66", "77"}),
       err::TypeMismatch},
      {"one player without the opponent's style", "1", names3, comps3, "00", err::SubscriptOutOfRange},
      {"a good setup", "3", names3, comps3, styles, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four values are written anew for each case, so no damage carries over from the case
    // before.
    f.shared().WriteInfoValue(keys::defNumPlayers, c.count);
    f.shared().WriteInfoValue(keys::defPlayerNameString, c.names);
    f.shared().WriteInfoValue(keys::defPlayerIsCompString, c.computers);
    f.shared().WriteInfoValue(keys::defPlayerStyleString, c.styles);
    EXPECT_EQ(readError(), c.error);
  }
}

// The getters return the stored text itself, empty when the key is absent. The tick is written as
// "0" or "1", yet a "True" put there by hand comes back unchanged, so a caller has to cope with
// both forms.
TEST_F(SavedSetupStore, TheWelcomeTickAndTheSilencedDayAreReadAfreshAndWrittenInTheirWords) {
  EXPECT_EQ(settings->ShowWelcomeMessage(), "");
  settings->setShowWelcomeMessage(false);
  EXPECT_EQ(settings->ShowWelcomeMessage(), "0");
  EXPECT_EQ(f.shared().ReadInfoValue("ShowWelcomeMessage", ""), "0");
  EXPECT_TRUE(settings->ShowWelcome());  // the start-up value stays for the run
  settings->setShowWelcomeMessage(true);
  EXPECT_EQ(f.shared().ReadInfoValue("ShowWelcomeMessage", ""), "1");
  f.shared().WriteInfoValue("ShowWelcomeMessage", "True");  // by hand
  EXPECT_EQ(settings->ShowWelcomeMessage(), "True");

  EXPECT_EQ(settings->NoHS(), "");
  settings->setNoHS(36526);
  EXPECT_EQ(f.shared().ReadInfoValue("NoHS", ""), "36526");
  // No day is stored as the word "Null", which keeps it apart from the empty text of a key that
  // was never written.
  settings->setNoHS(std::nullopt);
  EXPECT_EQ(settings->NoHS(), "Null");
}

TEST_F(SavedSetupStore, EveryWriteTellsTheListenersItsKeyOnce) {
  std::vector<std::string> told;
  // The subscription lasts as long as this object, so the result must be kept. The key arrives as
  // a view and is copied into a string, and the list is declared first so that it outlives the
  // listener.
  auto listening = settings->onChange([&](std::string_view key) { told.emplace_back(key); });
  settings->setSortDice(0);
  settings->setShowCoach(true);
  settings->setTextColourIndex(3);
  settings->SetSound("Undo", "/snd/oops.wav");
  settings->setShowWelcomeMessage(false);
  settings->setNoHS(36526);
  // Listeners get the key as it is spelled in the ini, not the setter's name: setTextColourIndex
  // tells "TextColor", and the sound "Undo" tells "UndoSound".
  EXPECT_THAT(told, ElementsAre("SortDice", "ShowCoach", "TextColor", "UndoSound", "ShowWelcomeMessage", "NoHS"));
  told.clear();
  settings->WriteSavedSetup(setupOf({{"Ann", false, 0}, {"Computer", true, 2}}, 1));
  // Saving a setup is six writes and so six signals, in this order. A listener that acts on an
  // early one may find the later keys not yet written.
  EXPECT_THAT(told, ElementsAre("defPlayToScore", "defBreakInScore", "defNumPlayers", "defPlayerNameString",
                                "defPlayerIsCompString", "defPlayerStyleString"));
  told.clear();
  listening = {};  // no longer listening
  settings->setSortDice(1);
  EXPECT_THAT(told, testing::IsEmpty());
}

}  // namespace
}  // namespace tp
