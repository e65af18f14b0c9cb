// Sound effects in the running game: the default recordings written at
// start, the sound of each game event, one sound at a time, "Sound FX" off,
// and the "Customize Sounds" dialog.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "settings/sound_events.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/options/options_panel.h"
#include "shell/pip_button.h"
#include "shell/sounds/default_sounds.h"
#include "shell/sounds/loaded_wav_output.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/error_capture.h"
#include "support/gui_driver.h"
#include "support/wav_fixture.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the game and its dialogs through clicks and keys, then compares the list of sounds that
// the fixture's output was asked to start. In that output a sound goes on playing until endSound()
// is called, unless endsAtOnce is set, and this decides whether a following sound is heard or
// dropped. The tests of the default recordings compare files on disk, and those of the sound
// module use the real output class. Dialogs are scripted before the click that opens them, because
// that click returns only once the dialog has closed.
const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// A banked turn asks no high score question today.
void noPromptsToday(AppFixture& f) { f.settings().setNoHS(todayDayNumber()); }

// Drops the folders, which differ from run to run, and keeps the order and the repeats, since the
// tests count every single sound.
std::vector<std::string> namesOf(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(std::filesystem::path(file).filename().string());
  return names;
}

TEST(DefaultSounds, AreWrittenToThePrivateTemporaryFolderAtEveryStartReplacingWhatWasThere) {
  AppFixture f;
  EXPECT_EQ(f.appState().TempPath, f.tempPath());
  // Not before the first paint: nothing on the first screen needs them.
  const std::string last = f.tempPath() + std::string(kDefaultSounds.back().file);
  EXPECT_FALSE(std::filesystem::exists(last));
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(last); }, 5000));
  for (const DefaultSound& sound : kDefaultSounds) {
    SCOPED_TRACE(sound.file);
    EXPECT_EQ(f.runtime.read("tumblepip/" + std::string(sound.file)), f.recordings.read(std::string(sound.file)));
  }
  struct stat folder {};
  ASSERT_EQ(stat(f.tempPath().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  // A longer file left from before is replaced whole; a copy as it should be is left untouched.
  f.runtime.write("tumblepip/bust.wav", std::string(300000, 'x'));
  struct stat before {};
  ASSERT_EQ(stat(f.runtime.file("tumblepip/undo.wav").c_str(), &before), 0);
  writeDefaultSounds(f.tempPath(), f.recordings.path() + "/");
  EXPECT_EQ(f.runtime.read("tumblepip/bust.wav"), f.recordings.read("bust.wav"));
  struct stat after {};
  ASSERT_EQ(stat(f.runtime.file("tumblepip/undo.wav").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(f.runtime.read("tumblepip/undo.wav"), f.recordings.read("undo.wav"));
}

// A sound asked for before the window was ever painted (it started minimised,
// say) finds its recording all the same.
TEST(DefaultSounds, TheFirstSoundWritesThemWhenTheWindowHasNotBeenPaintedYet) {
  AppFixture f;
  const std::string bust = f.tempPath() + "bust.wav";
  ASSERT_FALSE(std::filesystem::exists(bust));
  f.sounds().PlayASound(bust, true);
  EXPECT_EQ(f.runtime.read("tumblepip/bust.wav"), f.recordings.read("bust.wav"));
  EXPECT_THAT(f.sound.started, ElementsAre(bust));
}

TEST(DefaultSounds, ARecordingMissingFromTheProgramIsAnErrorOfSaveResItemToDisk) {
  TempFolder out;
  TempFolder empty;
  CapturedErrors errors;
  const std::string report =
      errors.reportOf([&] { SaveResItemToDisk(106, "CUSTOM", out.file("bust.wav"), empty.path() + "/"); });
  EXPECT_THAT(report, HasSubstr("Call Stack: Module1.SaveResItemToDisk(iResourceNum=106, sResourceType='CUSTOM'"));
  EXPECT_THAT(report, HasSubstr("Number: 326"));
  // Without a temporary folder nothing is written anywhere.
  writeDefaultSounds("", empty.path() + "/");
}

// The program's own output lives in libtumblepip_sound.so beside it.
TEST(SoundModule, IsOpenedFromTheProgramFolderAndWithoutItEverySoundEndsUnheard) {
  // Declared before both outputs, so it is destroyed after them: their callbacks hold a reference
  // to it.
  std::vector<uint64_t> ended;
  LoadedWavOutput missing("/nonexistent");
  missing.ended = [&](uint64_t ticket) { ended.push_back(ticket); };
  missing.start("/nonexistent/bust.wav", 7);
  // Checked without waiting: with no module to load, start() itself has to report the end under
  // the ticket it was given. Otherwise whoever waits for that ticket would believe a sound is
  // still playing.
  EXPECT_THAT(ended, ElementsAre(7u));
  EXPECT_FALSE(missing.loaded());

  LoadedWavOutput output;
  EXPECT_FALSE(output.loaded());
  ASSERT_TRUE(output.load());
  // Loading a second time is allowed and reports success again.
  EXPECT_TRUE(output.load());
  ended.clear();
  output.ended = [&](uint64_t ticket) { ended.push_back(ticket); };
  TempFolder folder;
  output.start(folder.file("missing.wav"), 8);  // a file that cannot play ends all the same
  // Here the module is loaded and the end may arrive later through the event loop, hence the wait,
  // unlike the case above.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ended.empty(); }, 5000));
  EXPECT_THAT(ended, ElementsAre(8u));
}

TEST(SoundEffects, EveryGameEventPlaysItsSound) {
  AppFixture f;
  f.settings().setSortDice(0);
  noPromptsToday(f);
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  f.sound.endsAtOnce = true;

  nextPersonRollShows(f, {1, 1, 1, 5, 5, 2});
  click(control<PipButton>(main, "cmdRoll"));          // six dice
  click(control<DiceTray>(main, "picTray1")->die(0));  // three 1s set aside, one die after the other
  pressKey(main, Qt::Key_Backspace);                   // and taken back
  click(control<DiceTray>(main, "picTray1")->die(0));
  click(control<DiceTray>(main, "picTray1")->die(3));
  click(control<DiceTray>(main, "picTray1")->die(4));
  nextPersonRollShows(f, {1});
  click(control<PipButton>(main, "cmdRoll"));  // one die
  for (int i = 0; i < 6; ++i) {
    if (f.state().DiceInPlay[static_cast<size_t>(i)]) click(control<DiceTray>(main, "picTray1")->die(i));
  }
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  click(control<PipButton>(main, "cmdRoll"));  // all six kept: six dice again
  click(control<DiceTray>(main, "picTray1")->die(0));
  click(control<PipButton>(main, "cmdPassDice"));  // with points
  nextPersonRollShows(f, {2, 3, 4, 6, 2, 3});
  click(control<PipButton>(main, "cmdRoll"));  // Bob farkles and the dice pass on without points

  EXPECT_THAT(namesOf(f.sound.started),
              ElementsAre("33d.wav", "moveit.wav", "moveit.wav", "moveit.wav", "undo.wav", "undo.wav", "undo.wav",
                          "moveit.wav", "moveit.wav", "moveit.wav", "moveit.wav", "moveit.wav", "11d.wav", "moveit.wav",
                          "33d.wav", "moveit.wav", "passem1.wav", "33d.wav", "bust.wav", "passem2.wav"));
}

TEST(SoundEffects, ASoundRequestedWhileAnotherPlaysIsDropped) {
  AppFixture f;
  noPromptsToday(f);
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  click(control<PipButton>(main, "cmdRoll"));
  f.sound.endSound();
  click(control<DiceTray>(main, "picTray1")->die(0));  // three dice move: the first one's sound is heard
  f.sound.endSound();
  click(control<PipButton>(main, "cmdPassDice"));  // the pass sound still plays ...
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  click(control<PipButton>(main, "cmdRoll"));  // ... when Bob rolls
  EXPECT_THAT(namesOf(f.sound.started), ElementsAre("33d.wav", "moveit.wav", "passem1.wav"));
  EXPECT_EQ(f.state().WhoTurn, 1);
}

TEST(SoundEffects, WithSoundFxOffNothingSoundsButTheTestButton) {
  AppFixture f;
  f.settings().setSoundDisabled(true);
  noPromptsToday(f);
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  click(control<PipButton>(main, "cmdRoll"));
  click(control<DiceTray>(main, "picTray1")->die(0));
  click(control<PipButton>(main, "cmdPassDice"));
  click(control<PipButton>(main, "cmdOptions"));  // the panel's own sound too
  EXPECT_THAT(f.sound.started, IsEmpty());

  DialogScript dialogs;
  dialogs.then<FrmCustomizeSounds>([](FrmCustomizeSounds& d) {
    control<QListWidget>(d, "lstEvents")->setCurrentRow(6);
    click(control<PipButton>(d, "cmdTest"));
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(f.optionsPanel(), "cmdCustomizeSounds"));
  EXPECT_TRUE(dialogs.finished());
  EXPECT_THAT(f.sound.started, ElementsAre(f.tempPath() + "11d.wav"));
}

TEST(SoundEffects, OpeningTheOptionsPanelPlaysTheGameOverSound) {
  AppFixture f;
  click(control<PipButton>(f.mainWindow(), "cmdOptions"));
  EXPECT_THAT(namesOf(f.sound.started), ElementsAre("gameover.wav"));
}

class CustomizeSounds : public ::testing::Test {
 protected:
  CustomizeSounds() {
    other.write("Sounds/ding.wav", wavBytes(100));
    click(control<PipButton>(f.mainWindow(), "cmdOptions"));
    f.sound.endSound();
    f.sound.started.clear();
  }
  // Opens the dialog, runs `steps` in it.
  void inDialog(std::function<void(FrmCustomizeSounds&)> steps) {
    DialogScript dialogs;
    dialogs.then<FrmCustomizeSounds>(std::move(steps));
    click(control<PipButton>(f.optionsPanel(), "cmdCustomizeSounds"));
    EXPECT_TRUE(dialogs.finished());
  }
  static void backspace(FrmCustomizeSounds& d) {
    QTest::keyClick(control<QListWidget>(d, "lstEvents"), Qt::Key_Backspace);
  }

  AppFixture f;
  TempFolder other;
};

TEST_F(CustomizeSounds, ListsTheEightEventsAndShowsTheFileNameOfTheSelectedOne) {
  f.settings().SetSound("GameOver", other.file("Sounds/ding.wav"));
  inDialog([&](FrmCustomizeSounds& d) {
    EXPECT_EQ(d.windowTitle(), "Customize Sounds");
    std::vector<std::string> entries;
    for (int i = 0; i < control<QListWidget>(d, "lstEvents")->count(); ++i)
      entries.push_back(control<QListWidget>(d, "lstEvents")->item(i)->text().toStdString());
    EXPECT_THAT(entries, ElementsAre("Farkle", "Game Over", "Move Dice", "Pass Dice (w/ points)",
                                     "Pass Dice (w/o points)", "Roll Multiple Dice", "Roll One Die", "Undo"));
    EXPECT_EQ(control<QListWidget>(d, "lstEvents")->currentRow(), 0);
    EXPECT_EQ(control<QLineEdit>(d, "txtSound")->text(), "bust.wav");
    control<QListWidget>(d, "lstEvents")->setCurrentRow(1);
    EXPECT_EQ(control<QLineEdit>(d, "txtSound")->text(), "ding.wav");
    click(control<PipButton>(d, "cmdCancel"));
  });
}

// "Browse..." starts where the event's own sound lies; for the game's own
// sounds, or a sound whose folder is gone, in the player's music folder (or
// home folder without one): never in the program's working folder.
TEST_F(CustomizeSounds, BrowseStartsInTheSoundsFolderOrThePlayersMusic) {
  TempFolder home;
  ScopedEnv homeFolder("HOME", home.path());
  ScopedEnv noUserDirs("XDG_CONFIG_HOME", home.path() + "/config");
  f.settings().SetSound("GameOver", other.file("Sounds/ding.wav"));
  f.settings().SetSound("Undo", "/no/such/folder/gone.wav");
  const auto browseFrom = [&](int row) {
    f.prompts.chooseFileNext(std::nullopt);
    inDialog([&](FrmCustomizeSounds& d) {
      control<QListWidget>(d, "lstEvents")->setCurrentRow(row);
      click(control<PipButton>(d, "cmdBrowse"));
      click(control<PipButton>(d, "cmdCancel"));
    });
    return f.prompts.fileFolders.back();
  };
  EXPECT_EQ(browseFrom(1), other.path() + "/Sounds");  // the player's own ding.wav
  EXPECT_EQ(browseFrom(0), home.path());               // the game's bust.wav, no music folder
  home.write("Music/keep.txt", "");
  EXPECT_EQ(browseFrom(0), home.path() + "/Music");
  EXPECT_EQ(browseFrom(7), home.path() + "/Music");  // a folder that is gone
}

TEST_F(CustomizeSounds, BrowseChoosesAFileThatOkStoresAsItsFullPath) {
  f.prompts.chooseFileNext(std::nullopt);  // the first browse is cancelled
  f.prompts.chooseFileNext(other.file("Sounds/ding.wav"));
  inDialog([&](FrmCustomizeSounds& d) {
    control<QListWidget>(d, "lstEvents")->setCurrentRow(7);
    click(control<PipButton>(d, "cmdBrowse"));
    EXPECT_EQ(control<QLineEdit>(d, "txtSound")->text(), "undo.wav");
    click(control<PipButton>(d, "cmdBrowse"));
    EXPECT_EQ(control<QLineEdit>(d, "txtSound")->text(), "ding.wav");
    click(control<PipButton>(d, "cmdOK"));
  });
  EXPECT_THAT(f.prompts.fileFilters, ElementsAre("Wav Files (*.wav)|*.wav", "Wav Files (*.wav)|*.wav"));
  EXPECT_EQ(f.settings().GetSound("Undo"), other.file("Sounds/ding.wav"));
  EXPECT_THAT(f.settingsText(), HasSubstr("UndoSound=" + other.file("Sounds/ding.wav")));

  // A chosen file that is later deleted leaves the event silent.
  std::filesystem::remove(other.file("Sounds/ding.wav"));
  f.sounds().playEvent("Undo");
  EXPECT_THAT(f.sound.started, IsEmpty());
}

TEST_F(CustomizeSounds, BackspaceThenCancelChangesNothing) {
  f.settings().SetSound("Farkle", other.file("Sounds/ding.wav"));
  const std::string before = f.settingsText();
  inDialog([&](FrmCustomizeSounds& d) {
    backspace(d);
    EXPECT_EQ(control<QLineEdit>(d, "txtSound")->text(), "bust.wav");
    click(control<PipButton>(d, "cmdCancel"));
  });
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_EQ(f.prompts.shown[0].text, "Original Sounds Restored.");
  EXPECT_EQ(f.settingsText(), before);
  EXPECT_EQ(f.settings().GetSound("Farkle"), other.file("Sounds/ding.wav"));
}

TEST_F(CustomizeSounds, BackspaceThenOkWritesAllEightKeysWithTheDefaults) {
  f.settings().SetSound("MoveDie", other.file("Sounds/ding.wav"));
  inDialog([&](FrmCustomizeSounds& d) {
    control<QLineEdit>(d, "txtSound")->setFocus();
    QTest::keyClick(control<QLineEdit>(d, "txtSound"), Qt::Key_Backspace);  // wherever the focus is
    click(control<PipButton>(d, "cmdOK"));
  });
  const std::string text = f.settingsText();
  for (const char* line :
       {"FarkleSound=bust.wav", "GameOverSound=gameover.wav", "MoveDieSound=moveit.wav", "Passem1Sound=passem1.wav",
        "Passem2Sound=passem2.wav", "MultiDieSound=33d.wav", "OneDieSound=11d.wav", "UndoSound=undo.wav"}) {
    const std::string key = std::string(line).substr(0, std::string(line).find('=') + 1);
    EXPECT_THAT(text, HasSubstr(key + f.tempPath() + std::string(line).substr(key.size())));
  }
  EXPECT_EQ(f.settings().GetSound("MoveDie"), f.tempPath() + "moveit.wav");
}

}  // namespace
}  // namespace tp::test
