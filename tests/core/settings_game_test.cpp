// The preferences object: defaults, the checks of the pictures on disk, the
// text colour rules, and setters that write their key at once.

#include <filesystem>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "settings/colours.h"
#include "settings/setting_keys.h"

namespace tp {
namespace {

using test::SettingsFolders;
using testing::HasSubstr;
using testing::Not;

// Colours are plain numbers with red in the lowest byte, green in the next and blue in the third:
// 255 is pure red, 65535 is 255 + 255 * 256 and so red plus green, 16711680 is 255 * 65536 and so
// pure blue. In the palette index used below, black is 0, red 1, yellow 3, blue 4, light cyan 6
// and white 7.
constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 255;
constexpr int32_t kYellow = 65535;
constexpr int32_t kBlue = 16711680;
constexpr int32_t kLightCyan = 16777088;
constexpr int32_t kWhite = 16777215;

// gtest builds a new fixture for each test, so no test sees another's folders. Within one test
// they stay: a loop that loads several times must rewrite the settings file itself, and a picture
// put in place once is still there for later loads.
class GameSettingsTest : public testing::Test {
 protected:
  SettingsFolders f;

  // Settings whose pictures are in place, so that loading writes nothing.
  void writeSettledIni(const std::string& moreLines) {
    // The picture has to exist, or the check at loading would take the replacement path and write
    // DiceSet, and tests that compare the file before and after would no longer start from a
    // settled state.
    f.put("Dice/Red.bmp", "BM");
    // "(None)" passes without a file on disk. The extra lines follow directly and so still belong
    // to [Info]; a caller ends them with a line break of its own, since nothing is added here.
    f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Red.bmp") + "\nBackground=(None)\n" + moreLines);
  }
};

TEST_F(GameSettingsTest, MissingFileGivesTheDefaultsAndNoBackgroundWhenSatinIsMissing) {
  // The scores start at values that differ from the defaults, so the 5000 and 500 expected below
  // can only come from loading, not from what the state held before.
  f.state().PlayToScore = 10000;
  f.state().BreakInScore = 1000;
  const auto s = f.load();

  EXPECT_FALSE(s->Scanned());
  EXPECT_TRUE(s->ShowWelcome());
  EXPECT_EQ(s->HSVersion(), 0);
  EXPECT_EQ(s->LastUpdateCheck(), 0);
  // No Red.bmp was put in place: the default path is given even though nothing exists there.
  EXPECT_EQ(s->DiceSet(), f.userData() + "/Dice/Red.bmp");
  EXPECT_EQ(s->Background(), "(None)");
  EXPECT_EQ(s->TextColour(), kBlack);
  EXPECT_FALSE(s->SoundDisabled());
  EXPECT_EQ(s->ComputerSpeed(), speed::Normal);
  EXPECT_TRUE(s->SortDice());
  EXPECT_TRUE(s->MarkScorers());
  EXPECT_EQ(f.state().PlayToScore, 5000);
  EXPECT_EQ(f.state().BreakInScore, 500);
  EXPECT_EQ(s->tempFolder(), f.tempPath());
  // The checks of the dice set and background write their keys; nothing else is written.
  EXPECT_EQ(f.iniText(), "[Info]\nDiceSet=" + f.userData() + "/Dice/Red.bmp\nBackground=(None)\nTextColor=0\n");
}

// With no settings file the background falls to Satin, and since no TextColor is stored either,
// the colour comes from the .clr file beside the picture: its text "7" is the palette index of
// white.
TEST_F(GameSettingsTest, MissingFileTakesSatinWithTheWhiteTextOfItsColourFileWhenItExists) {
  f.put("Dice/Red.bmp", "BM");
  f.put("Background/Satin.jpg", "JPEG");
  f.put("Background/Satin.clr", "7");  // as shipped
  const auto s = f.load();

  EXPECT_EQ(s->DiceSet(), f.path("Dice/Red.bmp"));
  EXPECT_EQ(s->Background(), f.path("Background/Satin.jpg"));
  EXPECT_EQ(s->TextColour(), kWhite);
  EXPECT_EQ(s->TextColourIndex(), 7);
  // Every picture named is in place, so the checks have nothing to write.
  EXPECT_FALSE(std::filesystem::exists(f.shared().path()));

  // The first load stored nothing, so a second load goes through the same defaults again and reads
  // the colour file anew. An empty one counts as index 0, black.
  f.put("Background/Satin.clr", "");
  EXPECT_EQ(f.load()->TextColour(), kBlack);
}

TEST_F(GameSettingsTest, MissingUserDataFolderLoadsDefaultsAndCreatesNothing) {
  // The fixture's constructor made this folder, so it has to be removed before loading to get the
  // state under test.
  std::filesystem::remove_all(f.userData());
  const auto s = f.load();
  EXPECT_EQ(s->Background(), "(None)");
  // The setter has no folder to write to. The value must still change in memory, and the failed
  // write must not create the folder.
  s->setSortDice(0);
  EXPECT_FALSE(s->SortDice());
  EXPECT_FALSE(std::filesystem::exists(f.userData()));
}

TEST_F(GameSettingsTest, StoredValuesAreLoaded) {
  writeSettledIni(
      "Scanned=TRUE\nShowWelcomeMessage=0\nHighScoreVersion=3\nLastUpdateCheck=4102444800\n"
      "SoundFXOFF=1\nComputerFast=2\nSortDice=0\nMarkScorers=false\n"
      "defPlayToScore=10000\ndefBreakInScore=1000\nFarkleSound=/snd/boo.wav\n");
  const auto s = f.load();
  EXPECT_TRUE(s->Scanned());
  EXPECT_FALSE(s->ShowWelcome());
  EXPECT_EQ(s->HSVersion(), 3);
  // 4102444800 is above 2147483647, the largest signed 32-bit number, so this fails if the time is
  // narrowed to 32 bits at any step between file and getter.
  EXPECT_EQ(s->LastUpdateCheck(), 4102444800);
  EXPECT_TRUE(s->SoundDisabled());
  EXPECT_EQ(s->ComputerSpeed(), speed::Ridiculous);
  EXPECT_FALSE(s->SortDice());
  EXPECT_FALSE(s->MarkScorers());
  EXPECT_EQ(f.state().PlayToScore, 10000);
  EXPECT_EQ(f.state().BreakInScore, 1000);
  EXPECT_EQ(s->GetSound("Farkle"), "/snd/boo.wav");

  // The same four preferences are also handed out together as a PlayOptions. The values stored
  // above all differ from the defaults, so a member that loading forgot to fill would show here.
  const PlayOptions& options = s->playOptions();
  EXPECT_TRUE(options.SoundDisabled);
  EXPECT_EQ(options.ComputerSpeed, speed::Ridiculous);
  EXPECT_FALSE(options.SortDice);
  EXPECT_FALSE(options.MarkScorers);
}

// An absent key and an empty value are separate cases, which is why the stored text is a pointer:
// nullptr leaves the line out, while "" writes the key with nothing after the equals sign.
struct ScoreCase {
  const char* stored;  // nullptr: key absent
  int32_t expected;
};

TEST_F(GameSettingsTest, TargetScoreOtherThan5000Or10000Reads5000) {
  // The text is converted to a whole number before it is compared with the two allowed scores:
  // "10000.4" becomes 10000 and is accepted, while "7500" and "-10000" convert well but match
  // neither and give 5000.
  const ScoreCase cases[] = {{nullptr, 5000}, {"", 5000},  {"5000", 5000},   {"10000", 10000},
                             {"7500", 5000},  {"0", 5000}, {"-10000", 5000}, {"10000.4", 10000}};
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    // The null test has to come before the concatenation, because adding a null char pointer to a
    // std::string is undefined.
    writeSettledIni(c.stored ? std::string("defPlayToScore=") + c.stored + "\n" : "");
    const auto s = f.load();
    // Two paths give the score: this call reads the file now, while the game state was filled
    // during loading. Both must apply the same rule.
    EXPECT_EQ(s->ReadPlayToScore(), c.expected);
    EXPECT_EQ(f.state().PlayToScore, c.expected);
  }
}

TEST_F(GameSettingsTest, BreakInOtherThan500Or1000Reads500) {
  // "5000" is valid as a target score but not as a break-in score, so this case fails if the two
  // keys ever share one list of allowed values.
  const ScoreCase cases[] = {{nullptr, 500}, {"500", 500}, {"1000", 1000}, {"750", 500}, {"5000", 500}};
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    writeSettledIni(c.stored ? std::string("defBreakInScore=") + c.stored + "\n" : "");
    const auto s = f.load();
    EXPECT_EQ(s->ReadBreakInScore(), c.expected);
    EXPECT_EQ(f.state().BreakInScore, c.expected);
  }
}

TEST_F(GameSettingsTest, ScoreDefaultsAreReadFromTheFileAtEachCall) {
  writeSettledIni("");
  const auto s = f.load();
  // This writes through the fixture's own IniInfo, behind the back of the loaded settings. A score
  // remembered from loading would still read 5000 below.
  f.shared().WriteInfoValue(keys::PlayToScore.key, "10000");
  // The lower-case key creates the line; the later WriteBreakInScore and the reads must find that
  // same line, because key names match in any letter case.
  f.shared().WriteInfoValue("defbreakinscore", "1000");
  EXPECT_EQ(s->ReadPlayToScore(), 10000);
  EXPECT_EQ(s->ReadBreakInScore(), 1000);
  s->WritePlayToScore(7500);  // written unchecked, read back as the default
  s->WriteBreakInScore(1000);
  EXPECT_EQ(f.shared().ReadInfoValue("defPlayToScore", ""), "7500");
  EXPECT_EQ(s->ReadPlayToScore(), 5000);
  EXPECT_EQ(s->ReadBreakInScore(), 1000);
}

TEST_F(GameSettingsTest, BooleansReadWordsInAnyCaseAndNumbers) {
  const std::pair<const char*, bool> cases[] = {
      {"0", false}, {"TRUE", true}, {"1", true}, {"False", false}, {"-1", true}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    // One text goes to three keys with different defaults: Scanned is off by default, the other
    // two are on. Whatever the text, at least one key has to leave its default, so a value that
    // was ignored cannot pass unseen.
    writeSettledIni(std::string("SortDice=") + stored + "\nMarkScorers=" + stored + "\nScanned=" + stored + "\n");
    const auto s = f.load();
    EXPECT_EQ(s->SortDice(), expected);
    EXPECT_EQ(s->MarkScorers(), expected);
    EXPECT_EQ(s->Scanned(), expected);
  }
}

struct TextColourCase {
  const char* stored;
  int32_t colour;
  int16_t index;
};

TEST_F(GameSettingsTest, StoredTextColourIsAnIndexOrAnOlderColourValue) {
  // A number from 0 to 7 is taken as a palette index; another number is looked up as a colour. So
  // 255 is found as red and gives index 1, while 12345, 9 and -2 match no colour and give black
  // with index 0. "6.5" becomes 6 before the choice is made.
  const TextColourCase cases[] = {{"3", kYellow, 3}, {"0", kBlack, 0},        {"7", kWhite, 7},
                                  {"255", kRed, 1},  {"16777215", kWhite, 7}, {"12345", kBlack, 0},
                                  {"-2", kBlack, 0}, {"9", kBlack, 0},        {"6.5", kLightCyan, 6}};
  for (const TextColourCase& c : cases) {
    SCOPED_TRACE(c.stored);
    writeSettledIni(std::string("TextColor=") + c.stored + "\n");
    const std::string before = f.iniText();
    const auto s = f.load();
    EXPECT_EQ(s->TextColour(), c.colour);
    EXPECT_EQ(s->TextColourIndex(), c.index);
    EXPECT_EQ(f.iniText(), before);  // read, never rewritten
  }
}

TEST_F(GameSettingsTest, EmptyTextColourComesFromTheBackgroundsColourFile) {
  f.put("Dice/Red.bmp", "BM");
  f.put("Background/Autumn.jpg", "JPEG");
  // The colour file has the picture's name with .clr in place of .jpg. Its line end must not spoil
  // the number: "6\r\n" reads as 6.
  f.put("Background/Autumn.clr", "6\r\n");
  // TextColor is present but empty. An empty value reads as an absent one, so it must lead to the
  // colour file and not to index 0.
  f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Red.bmp") + "\nBackground=" + f.path("Background/Autumn.jpg") +
             "\nTextColor=\n");
  const auto s = f.load();
  EXPECT_EQ(s->Background(), f.path("Background/Autumn.jpg"));
  EXPECT_EQ(s->TextColour(), kLightCyan);
  EXPECT_EQ(s->TextColourIndex(), 6);
}

TEST_F(GameSettingsTest, BackgroundWithoutColourFileGivesBlackText) {
  f.put("Dice/Red.bmp", "BM");
  f.put("Background/Plain.jpg", "JPEG");
  // Neither a TextColor key nor a Plain.clr exists, so both sources of the colour are missing and
  // the last resort, black, applies.
  f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Red.bmp") + "\nBackground=" + f.path("Background/Plain.jpg") + "\n");
  EXPECT_EQ(f.load()->TextColour(), kBlack);
}

TEST_F(GameSettingsTest, NoneBackgroundIsKeptWithoutAFileCheckAndTakesItsColourFromNoneClr) {
  writeSettledIni("");
  const std::string before = f.iniText();
  EXPECT_EQ(f.load()->TextColour(), kBlack);  // (None).clr is normally absent
  // The word "(None)" is used like a picture's name when the colour file is looked up, so a file
  // of that name is honoured: index 4 gives blue.
  f.put("Background/(None).clr", "4");
  const auto s = f.load();
  EXPECT_EQ(s->Background(), "(None)");
  EXPECT_EQ(s->TextColour(), kBlue);
  EXPECT_EQ(f.iniText(), before);
}

TEST_F(GameSettingsTest, MissingDiceSetIsReplacedByRedEvenWhenRedIsMissingToo) {
  f.writeIni("[Info]\nDiceSet=/gone/Green.bmp\nBackground=(None)\n");
  const auto s = f.load();
  EXPECT_EQ(s->DiceSet(), f.userData() + "/Dice/Red.bmp");
  // Only the DiceSet value changes. The background was acceptable, so no TextColor line appears,
  // unlike the load without a settings file, where falling back to "(None)" also wrote the colour.
  EXPECT_EQ(f.iniText(), "[Info]\nDiceSet=" + f.userData() + "/Dice/Red.bmp\nBackground=(None)\n");
}

TEST_F(GameSettingsTest, ExistingDiceSetAndBackgroundAreKept) {
  f.put("Dice/Blue.bmp", "BM");
  f.put("Background/Autumn.jpg", "JPEG");
  // Autumn has no colour file here. The stored index 2 is enough, and nothing may be written as
  // long as both pictures are found.
  f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Blue.bmp") + "\nBackground=" + f.path("Background/Autumn.jpg") +
             "\nTextColor=2\n");
  const std::string before = f.iniText();
  const auto s = f.load();
  EXPECT_EQ(s->DiceSet(), f.path("Dice/Blue.bmp"));
  EXPECT_EQ(s->Background(), f.path("Background/Autumn.jpg"));
  EXPECT_EQ(f.iniText(), before);
}

TEST_F(GameSettingsTest, MissingBackgroundIsReplacedBySatinWithWhiteText) {
  f.put("Dice/Red.bmp", "BM");
  f.put("Background/Satin.jpg", "JPEG");
  // The stored index 2 belonged to the lost picture. Replacing the background also replaces the
  // colour: no Satin.clr exists here, so the white does not come from a colour file, and it
  // overwrites the 2 with 7.
  f.writeIni("[Info]\nDiceSet=" + f.path("Dice/Red.bmp") + "\nBackground=/gone/Autumn.jpg\nTextColor=2\n");
  const auto s = f.load();
  EXPECT_EQ(s->Background(), f.path("Background/Satin.jpg"));
  EXPECT_EQ(s->TextColour(), kWhite);
  EXPECT_EQ(f.iniText(), "[Info]\nDiceSet=" + f.path("Dice/Red.bmp") +
                             "\nBackground=" + f.path("Background/Satin.jpg") + "\nTextColor=7\n");
}

// The set step runs on freshly loaded settings, then the named key must hold the stored text in
// the file, and the check step looks at the same object in memory. File and memory are separate
// since some setters leave them different.
struct SetterCase {
  const char* name;
  std::function<void(GameSettings&)> set;
  const char* key;
  const char* stored;
  std::function<void(const GameSettings&)> check;
};

TEST_F(GameSettingsTest, SettersStoreInMemoryAndWriteTheirKeyAtOnce) {
  const SetterCase cases[] = {
      {"Scanned", [](GameSettings& s) { s.setScanned(true); }, "Scanned", "True",
       [](const GameSettings& s) { EXPECT_TRUE(s.Scanned()); }},
      {"HSVersion", [](GameSettings& s) { s.setHSVersion(3); }, "HighScoreVersion", "3",
       [](const GameSettings& s) { EXPECT_EQ(s.HSVersion(), 3); }},
      {"LastUpdateCheckPast2038", [](GameSettings& s) { s.setLastUpdateCheck(4102444800); }, "LastUpdateCheck",
       "4102444800", [](const GameSettings& s) { EXPECT_EQ(s.LastUpdateCheck(), 4102444800); }},
      {"DiceSet", [](GameSettings& s) { s.setDiceSet("/d/Blue.bmp"); }, "DiceSet", "/d/Blue.bmp",
       [](const GameSettings& s) { EXPECT_EQ(s.DiceSet(), "/d/Blue.bmp"); }},
      {"Background", [](GameSettings& s) { s.setBackground("/b/Autumn.jpg"); }, "Background", "/b/Autumn.jpg",
       [](const GameSettings& s) { EXPECT_EQ(s.Background(), "/b/Autumn.jpg"); }},
      {"TextColourIndex", [](GameSettings& s) { s.setTextColourIndex(5); }, "TextColor", "5",
       [](const GameSettings& s) { EXPECT_EQ(s.TextColour(), 16711935); }},
      {"TextColourIndexOutsideThePalette", [](GameSettings& s) { s.setTextColourIndex(9); }, "TextColor", "9",
       [](const GameSettings& s) {
         // The file gets the 9 as given, but memory falls back to black with index 0, which is
         // also what the next load makes of a stored 9.
         EXPECT_EQ(s.TextColour(), kBlack);
         EXPECT_EQ(s.TextColourIndex(), 0);
       }},
      {"TextColourWritesItsIndex", [](GameSettings& s) { s.setTextColour(kYellow); }, "TextColor", "3",
       [](const GameSettings& s) { EXPECT_EQ(s.TextColourIndex(), 3); }},
      {"TextColourOutsideThePalette", [](GameSettings& s) { s.setTextColour(12345); }, "TextColor", "0",
       [](const GameSettings& s) {
         // Here it is the other way round: memory keeps the colour 12345 for this run, while the
         // file gets index 0, so the next start shows black.
         EXPECT_EQ(s.TextColour(), 12345);
         EXPECT_EQ(s.TextColourIndex(), 0);
       }},
      {"SoundDisabled", [](GameSettings& s) { s.setSoundDisabled(true); }, "SoundFXOFF", "True",
       [](const GameSettings& s) {
         EXPECT_TRUE(s.SoundDisabled());
         EXPECT_TRUE(s.playOptions().SoundDisabled);
       }},
      {"ComputerSpeedUnchecked", [](GameSettings& s) { s.setComputerSpeed(7); }, "ComputerFast", "7",
       [](const GameSettings& s) {
         // No range check takes place: 7 reaches the getter, the play options and the file
         // unchanged.
         EXPECT_EQ(s.ComputerSpeed(), 7);
         EXPECT_EQ(s.playOptions().ComputerSpeed, 7);
       }},
      {"SortDiceOff", [](GameSettings& s) { s.setSortDice(0); }, "SortDice", "False",
       [](const GameSettings& s) {
         EXPECT_FALSE(s.SortDice());
         EXPECT_FALSE(s.playOptions().SortDice);
       }},
      {"SortDiceAnyNonZeroIsOn",
       [](GameSettings& s) {
         // Sorting is on by default, so it is switched off first; otherwise a setter that ignored
         // 5 would pass as well.
         s.setSortDice(0);
         s.setSortDice(5);
       },
       "SortDice", "True",
       [](const GameSettings& s) {
         EXPECT_TRUE(s.SortDice());
         EXPECT_TRUE(s.playOptions().SortDice);
       }},
      {"MarkScorersOff", [](GameSettings& s) { s.setMarkScorers(0); }, "MarkScorers", "False",
       [](const GameSettings& s) {
         EXPECT_FALSE(s.MarkScorers());
         EXPECT_FALSE(s.playOptions().MarkScorers);
       }},
      {"MarkScorersMinusOneIsOn",
       [](GameSettings& s) {
         // Off first, for the same reason as with SortDice. -1 is then a non-zero value below
         // zero, which a test for "greater than 0" would get wrong.
         s.setMarkScorers(0);
         s.setMarkScorers(-1);
       },
       "MarkScorers", "True", [](const GameSettings& s) { EXPECT_TRUE(s.MarkScorers()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is written afresh for each case, so a key stored by the case before cannot satisfy
    // this one.
    writeSettledIni("");
    const auto s = f.load();
    c.set(*s);
    // The default given here matches none of the expected texts, so a setter that wrote nothing
    // shows up as "(absent)".
    EXPECT_EQ(f.shared().ReadInfoValue(c.key, "(absent)"), c.stored);
    c.check(*s);
  }
}

TEST_F(GameSettingsTest, WrittenPreferencesAreLoadedAtTheNextStart) {
  writeSettledIni("");
  {
    // The inner block ends the life of these settings before the second load, so the file is the
    // one way the values can reach the next object.
    const auto s = f.load();
    s->setScanned(true);
    s->setHSVersion(3);
    s->setLastUpdateCheck(4102444800);
    s->setTextColourIndex(3);
    s->setSoundDisabled(true);
    s->setComputerSpeed(speed::Fast);
    s->setSortDice(0);
    s->setMarkScorers(0);
    s->SetSound("Undo", "/snd/oops.wav");
  }
  const auto s = f.load();
  EXPECT_TRUE(s->Scanned());
  EXPECT_EQ(s->HSVersion(), 3);
  EXPECT_EQ(s->LastUpdateCheck(), 4102444800);
  EXPECT_EQ(s->TextColour(), kYellow);
  EXPECT_TRUE(s->SoundDisabled());
  EXPECT_EQ(s->ComputerSpeed(), speed::Fast);
  EXPECT_FALSE(s->SortDice());
  EXPECT_FALSE(s->MarkScorers());
  EXPECT_EQ(s->GetSound("Undo"), "/snd/oops.wav");
}

TEST_F(GameSettingsTest, TextColourIndexNineIsBlackAgainAtTheNextStart) {
  writeSettledIni("TextColor=3\n");
  // The temporary settings object is gone at the end of this statement. The 9 must already be in
  // the file by then, in place of the 3.
  f.load()->setTextColourIndex(9);
  EXPECT_EQ(f.shared().ReadInfoValue("TextColor", ""), "9");
  const auto s = f.load();
  EXPECT_EQ(s->TextColour(), kBlack);
  EXPECT_EQ(s->TextColourIndex(), 0);
}

TEST_F(GameSettingsTest, SoundsDefaultToTheirFilesInTheTemporaryFolder) {
  writeSettledIni("");
  const auto s = f.load();
  // Some file names do not follow from the sound's name: "Farkle" plays bust.wav and "MultiDie"
  // 33d.wav. The table therefore spells out each pair.
  const std::pair<const char*, const char*> defaults[] = {
      {"Farkle", "bust.wav"},     {"OneDie", "11d.wav"},     {"MultiDie", "33d.wav"}, {"Passem1", "passem1.wav"},
      {"Passem2", "passem2.wav"}, {"MoveDie", "moveit.wav"}, {"Undo", "undo.wav"},    {"GameOver", "gameover.wav"},
  };
  // The temporary path already ends in a slash, so the file name is simply appended.
  for (const auto& [name, file] : defaults) EXPECT_EQ(s->GetSound(name), f.tempPath() + file) << name;
  EXPECT_EQ(s->GetSound("farkle"), "");  // names compare with their letter case
  EXPECT_EQ(s->GetSound("Boing"), "");
}

TEST_F(GameSettingsTest, SetSoundStoresAKnownNameAndWritesItsKey) {
  writeSettledIni("");
  const auto s = f.load();
  // The key is the sound's name with "Sound" added: "MultiDie" is stored under MultiDieSound.
  s->SetSound("MultiDie", "/snd/rattle.wav");
  EXPECT_EQ(s->GetSound("MultiDie"), "/snd/rattle.wav");
  EXPECT_EQ(f.shared().ReadInfoValue("MultiDieSound", ""), "/snd/rattle.wav");
}

TEST_F(GameSettingsTest, SetSoundWithAnUnknownNameWritesTheKeyButKeepsNothing) {
  writeSettledIni("");
  const auto s = f.load();
  s->SetSound("Boing", "/snd/boing.wav");
  EXPECT_EQ(f.shared().ReadInfoValue("BoingSound", ""), "/snd/boing.wav");
  EXPECT_EQ(s->GetSound("Boing"), "");
  // Sound names in memory respect letter case, while keys in the file do not. "farkle" is
  // therefore unknown to the settings, which keep the default, but its key farkleSound is the same
  // line as FarkleSound.
  s->SetSound("farkle", "/snd/lower.wav");
  EXPECT_EQ(s->GetSound("Farkle"), f.tempPath() + "bust.wav");
  // Key names match in any case, so the lower-case name overwrote the stored key.
  EXPECT_EQ(f.shared().ReadInfoValue("FarkleSound", ""), "/snd/lower.wav");
}

TEST_F(GameSettingsTest, ShowWelcomeKeepsItsStartUpValue) {
  writeSettledIni("ShowWelcomeMessage=1\n");
  const auto s = f.load();
  EXPECT_TRUE(s->ShowWelcome());
  // The file changes while the settings are loaded. The object must go on answering with the value
  // it read at the start; a new load picks up the 0.
  f.shared().WriteInfoValue("ShowWelcomeMessage", "0");
  EXPECT_TRUE(s->ShowWelcome());
  EXPECT_FALSE(f.load()->ShowWelcome());
}

TEST_F(GameSettingsTest, HandEditedFileKeepsAllItsOtherLines) {
  f.put("Background/Autumn.jpg", "JPEG");
  const std::string autumn = f.path("Background/Autumn.jpg");
  // The text mixes what hand editing brings: a lower-case section name, odd spacing, keys in other
  // letter case, comments, foreign sections and a byte that is not valid UTF-8. The dice picture
  // is missing on purpose, so that loading itself has to write too.
  f.writeIni(
      "; my settings, edited by hand\r\n"
      "[Window]\r\n"
      "Left = 10\r\n"
      "\r\n"
      "[info]\r\n"
      "  DiceSet = /old/Purple.bmp   \r\n"
      "background=" +
      autumn +
      "\r\n"
      "; colour picked by me\r\n"
      "TextColor=5\r\n"
      "sortdice = true\r\n"
      "\r\n"
      "[Extra]\r\n"
      "Note=\xE9t\xE9\r\n");
  const auto s = f.load();
  // The line "sortdice = true" is changed in place: the key keeps its spelling and the blanks
  // around the equals sign, and only the value becomes False.
  s->setSortDice(0);
  // ComputerFast has no line yet. It goes below the last non-blank line of the section, before the
  // blank line that separates [Extra], with the CRLF the file uses.
  s->setComputerSpeed(speed::Fast);
  s->setTextColourIndex(2);

  // The whole text is compared, so one lost blank or changed line end fails. The three blanks
  // after the old dice path are still there behind the new one.
  EXPECT_EQ(f.iniText(),
            "; my settings, edited by hand\r\n"
            "[Window]\r\n"
            "Left = 10\r\n"
            "\r\n"
            "[info]\r\n"
            "  DiceSet = " +
                f.userData() +
                "/Dice/Red.bmp   \r\n"
                "background=" +
                autumn +
                "\r\n"
                "; colour picked by me\r\n"
                "TextColor=2\r\n"
                "sortdice = False\r\n"
                "ComputerFast=1\r\n"
                "\r\n"
                "[Extra]\r\n"
                "Note=\xE9t\xE9\r\n");
}

TEST_F(GameSettingsTest, ReadsAndWritesTheSettingsFileOfTheUserDataFolder) {
  writeSettledIni("");
  const auto s = f.load();
  // The game's own way to the file name and the fixture's must agree; otherwise the other tests
  // would write one file and load another.
  EXPECT_EQ(GameSettings::fileIn(f.userData()), f.shared().path());
  EXPECT_EQ(GameSettings::fileIn(f.userData()), f.userData() + "/Tumblepip.ini");
  EXPECT_THAT(f.iniText(), Not(HasSubstr("Sound")));  // sound defaults are never written
  s->setScanned(true);
  EXPECT_EQ(f.shared().ReadInfoValue("Scanned", ""), "True");
}

}  // namespace
}  // namespace tp
