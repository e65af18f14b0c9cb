// The options panel on the main window: what it lists, its previews, Save and
// Cancel, and bad files in the picture folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "platform/paths.h"
#include "settings/setting_keys.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "shell/game_flow.h"
#include "shell/options/options_panel.h"
#include "shell/pip_button.h"
#include "shell/twips.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the options panel in a real main window and checks it from outside, through widgets, board
// pixels and the text of the settings file. A test hands AppFixture a function that fills a
// temporary data folder with pictures and settings, then wraps the fixture in a Panel, whose
// open() clicks the window's own button. Picks and clicks go through real mouse and key events, so
// they take the same path as a player's. Many tests read the settings or the look before opening
// and compare afterwards, because a dice set is stored as soon as it is picked while background
// and text colour wait for Save.
const QColor kRedFelt(0, 80, 0);
const QColor kBubblesFelt(0, 128, 255);

// A dice set picture of six cells, each filled with `colour` (so the set shown can be told apart).
void putDiceSet(const TempFolder& d, const std::string& file, const QColor& colour) {
  // QImage::save does not make folders, so the folder has to be there first. Calling this again
  // for an existing folder does nothing, which lets the helper run once per picture.
  std::filesystem::create_directories(d.file("Tumblepip/Dice"));
  // 144 by 24 pixels: one square cell of 24 for each face, so pixel (12, 12) of a face lies well
  // inside its cell.
  QImage strip(6 * 24, 24, QImage::Format_RGB32);
  strip.fill(colour);
  // ASSERT macros return from the function they stand in, so this helper must return void, and a
  // failed save ends the helper but not the test that called it.
  ASSERT_TRUE(strip.save(QString::fromStdString(d.file("Tumblepip/Dice/" + file)), "BMP"));
}

// Writes a small picture and, if colourFile is named, a text file beside it holding the number of
// the text colour. The two names are given separately because they need not match up to the
// extension: Old.Glory.jpg goes with Old.clr. With the defaults no colour file is written, as for
// zebra.jpg.
void putBackground(const TempFolder& d, const std::string& file, const std::string& colourFile = {},
                   const std::string& colourText = {}) {
  std::filesystem::create_directories(d.file("Tumblepip/Background"));
  QImage picture(40, 50, QImage::Format_RGB32);
  picture.fill(QColor(200, 180, 120));
  ASSERT_TRUE(picture.save(QString::fromStdString(d.file("Tumblepip/Background/" + file)), "JPG"));
  if (!colourFile.empty()) d.write("Tumblepip/Background/" + colourFile, colourText);
}

// Full path of a file below the Tumblepip folder. The same function builds the paths written into
// the settings and the paths expected from them later, so both sides have the same form.
std::string dataFile(const TempFolder& d, const std::string& name) { return d.file("Tumblepip/" + name); }

// Writes the [Info] heading and then the given lines. Each line must end in a newline, since one
// test appends a further key to the end of the file. The heading also puts a newline before the
// first key, which setting() needs to find it.
void putSettings(const TempFolder& d, const std::string& lines) {
  d.write("Tumblepip/Tumblepip.ini", "[Info]\n" + lines);
}

// The folders of most tests: four backgrounds, four dice sets, Zoo and Red chosen,
// and the library's pictures as shipped (the scorepad shows them).
void typicalFolders(const TempFolder& d) {
  // A recursive copy creates the target folder itself but not its parents, so without this line
  // the copy of Data would fail.
  std::filesystem::create_directories(d.file("Tumblepip"));
  std::filesystem::copy(shippedDataFolder() + "/Data", d.file("Tumblepip/Data"),
                        std::filesystem::copy_options::recursive);
  // The names are chosen for their edge cases: a small first letter for the sort order, a picture
  // without a colour file, and two names with a second dot, which the lists cut at the first one.
  putBackground(d, "zebra.jpg");
  putBackground(d, "Autumn.jpg", "Autumn.clr", "4");
  putBackground(d, "Zoo.jpg", "Zoo.clr", "7");
  putBackground(d, "Old.Glory.jpg", "Old.clr", "2");
  putDiceSet(d, "Red.bmp", QColor(200, 0, 0));
  putDiceSet(d, "Bubbles.bmp", QColor(0, 0, 200));
  putDiceSet(d, "Patriot.bmp", QColor(255, 255, 255));
  putDiceSet(d, "My.Dice.bmp", QColor(0, 200, 0));
  putSettings(d, "DiceSet=" + dataFile(d, "Dice/Red.bmp") + "\nBackground=" + dataFile(d, "Background/Zoo.jpg") +
                     "\nTextColor=7\n");
}

// Keeps the order of the list, so a comparison with ElementsAre checks the sorting as well as the
// contents.
std::vector<std::string> entries(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
  return texts;
}

std::string selected(const QListWidget* list) {
  return list->currentItem() ? list->currentItem()->text().toStdString() : std::string("<none>");
}

// Clicks a list entry by its text, as a player does.
void choose(QListWidget* list, const std::string& text) {
  const auto found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  // Stops before found[0] is used if the entry is missing or listed twice. It leaves only this
  // helper; the test itself goes on.
  ASSERT_EQ(found.size(), 1) << text;
  // The click is aimed by the item's rectangle within the viewport. For an item scrolled out of
  // view that point would lie outside, and the click would miss it.
  list->scrollToItem(found[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The colour of face 1 of the set the board shows.
QColor diceSetShown(const BoardView& board) { return board.diceClip().face(1).pixelColor(12, 12); }

// Reads one value from the text of the settings file. Searching with the newline in front and the
// equals sign behind keeps a key from matching inside a longer one. In "[Info]\nTextColor=7\n" the
// match is at 6 and is 11 long, so the value starts at 17, the next newline is at 18, and the
// length is 18 - 6 - 11 = 1.
std::string setting(const AppFixture& f, const std::string& key) {
  const std::string text = f.settingsText();
  const std::string start = "\n" + key + "=";
  const auto at = text.find(start);
  // A key that is there without a value gives an empty string, so a missing key needs an answer of
  // its own.
  if (at == std::string::npos) return "<absent>";
  const auto end = text.find('\n', at + start.size());
  // If the last line has no newline, end is npos; the length is then far too large, and substr
  // cuts it at the end of the text.
  return text.substr(at + start.size(), end - at - start.size());
}

// Shortcuts to the parts of one fixture. It holds references, so the fixture must be declared
// first and outlive it. Creating a Panel does not open the panel; open() does, and may be called
// again after Save or Cancel.
struct Panel {
  explicit Panel(AppFixture& fixture) : f(fixture), main(f.mainWindow()), options(f.optionsPanel()) {}
  void open() { click(control<PipButton>(main, "cmdOptions")); }
  AppFixture& f;
  FrmMain& main;
  OptionsPanel& options;
};

// Opens and cancels with no game running. The panel takes its room on the left: the window grows
// by tw(1890), moves left by as much, and the board moves right inside it by the same amount, so
// the board stays where it was on the screen.
TEST(OptionsPanel, OpensBesideTheBoardWithTheFoldersSortedAndHoldsTheWindowsControls) {
  AppFixture f(typicalFolders);
  Panel p(f);
  // Position and size are taken before opening because they serve twice: for the shift on opening
  // and for the exact return after Cancel.
  const QPoint before = p.main.pos();
  const QSize size = p.main.size();
  p.open();

  EXPECT_TRUE(f.appState().OptionsOpen);
  EXPECT_TRUE(p.options.isVisible());
  EXPECT_EQ(p.main.width(), size.width() + tw(1890));
  EXPECT_EQ(p.main.pos(), before - QPoint(tw(1890), 0));
  EXPECT_EQ(control<GameArea>(p.main, "picGameTray")->x(), tw(1890));
  EXPECT_TRUE(control<QWidget>(p.main, "picSampleDice")->isVisible());
  // Zebra after Zoo: capitals sort first. Old.Glory.jpg is listed by the name before its first dot.
  EXPECT_THAT(entries(control<QListWidget>(p.options, "lstSkin")),
              ElementsAre("(None)", "Autumn", "Old", "Zoo", "zebra"));
  EXPECT_EQ(selected(control<QListWidget>(p.options, "lstSkin")), "Zoo");
  EXPECT_THAT(entries(control<QListWidget>(p.options, "cboDiceColor")), ElementsAre("Bubbles", "My", "Patriot", "Red"));
  EXPECT_EQ(selected(control<QListWidget>(p.options, "cboDiceColor")), "Red");
  EXPECT_EQ(p.options.checkedSquare(), 7);
  // While the panel is open the rolling row serves as a sample of the set, with faces 1 to 6 from
  // left to right.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->die(i)->face(), i + 1);

  // The list type is spelled out because the elements are pointers to different widget classes,
  // from which the compiler could not deduce a common type.
  for (QWidget* held : std::initializer_list<QWidget*>{
           control<PipButton>(p.main, "cmdOptions"), control<PipButton>(p.main, "cmdExit"),
           control<PipButton>(p.main, "cmdHighRollers"), control<ClickableLabel>(p.main, "lblMnuGame"),
           control<ClickableLabel>(p.main, "lblMnuHelp"), control<PipButton>(p.main, "ARCmdNewGame"),
           control<DiceTray>(p.main, "picTray1")}) {
    EXPECT_FALSE(held->isEnabled()) << held->metaObject()->className();
  }
  // The speed, sound and dice options show the saved values.
  EXPECT_TRUE(controlAt<QRadioButton>(p.options, "optComputerSpeed", 0)->isChecked());
  // typicalFolders writes no key for speed, sound or the dice options, so these are default
  // values. Button 1 is sound on: choosing button 0 stores SoundFXOFF=True in a later test.
  EXPECT_TRUE(controlAt<QRadioButton>(p.options, "optSound", 1)->isChecked());
  EXPECT_TRUE(control<QCheckBox>(p.options, "chkSortDice")->isChecked());
  EXPECT_TRUE(control<QCheckBox>(p.options, "chkMarkScorers")->isChecked());

  click(control<PipButton>(p.options, "ARCmdCancelOptions"));
  EXPECT_FALSE(f.appState().OptionsOpen);
  EXPECT_FALSE(p.options.isVisible());
  EXPECT_FALSE(control<QWidget>(p.main, "picSampleDice")->isVisible());
  EXPECT_EQ(p.main.pos(), before);
  EXPECT_EQ(p.main.size(), size);
  // The tray held above is left out here: whether it is enabled without a game is not checked.
  for (QWidget* back : std::initializer_list<QWidget*>{
           control<PipButton>(p.main, "cmdOptions"), control<PipButton>(p.main, "cmdExit"),
           control<PipButton>(p.main, "cmdHighRollers"), control<ClickableLabel>(p.main, "lblMnuGame"),
           control<ClickableLabel>(p.main, "lblMnuHelp"), control<PipButton>(p.main, "ARCmdNewGame")}) {
    EXPECT_TRUE(back->isEnabled()) << back->metaObject()->className();
  }
  // No game: the rolling row is empty again.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->die(i)->face(), 0);
}

// Follows each kind of preview up to Cancel. A picked dice set reaches the settings file at once,
// while the background and the text colour change only the look, so Cancel has to undo a written
// setting as well as the display.
TEST(OptionsPanel, PreviewsChangeTheLookButOnlyTheDiceSetSettingAndCancelPutsEverythingBack) {
  AppFixture f(typicalFolders);
  Panel p(f);
  // The whole text is kept, not single keys, so that the comparison after Cancel also catches a
  // key left behind or changed by a preview.
  const std::string before = f.settingsText();
  p.open();

  choose(control<QListWidget>(p.options, "lstSkin"), "Old");
  EXPECT_TRUE(control<GameArea>(p.main, "picGameTray")->hasBackground());
  EXPECT_EQ(p.options.checkedSquare(), 2);  // from Old.clr
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblStatus")), QColor(0, 255, 0));

  choose(control<QListWidget>(p.options, "cboDiceColor"), "Bubbles");
  EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->backColour(), kBubblesFelt);
  // The dice carry a background colour of their own besides the tray's, so both have to follow the
  // set; otherwise each die would stand in a square of the old colour.
  EXPECT_EQ(control<DiceTray>(p.main, "picTray2")->die(3)->backColour(), kBubblesFelt);
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(0, 0, 200));
  EXPECT_EQ(setting(f, "DiceSet"), dataFile(f.data, "Dice/Bubbles.bmp"));  // written at once

  choose(control<QListWidget>(p.options, "cboDiceColor"), "Patriot");  // not among the known sets: black trays
  EXPECT_EQ(control<DiceTray>(p.main, "picTray2")->backColour(), QColor(0, 0, 0));
  choose(control<QListWidget>(p.options, "cboDiceColor"), "My");  // My.Dice.bmp
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(0, 200, 0));
  // The list shows just "My", but the setting must hold the real file name. Adding an extension to
  // the list text would give My.bmp, which does not exist.
  EXPECT_EQ(setting(f, "DiceSet"), dataFile(f.data, "Dice/My.Dice.bmp"));

  click(controlAt<ClickableLabel>(p.options, "lblColor", 4));
  EXPECT_EQ(controlAt<ClickableLabel>(p.options, "lblColor", 4)->text(), kCheckMark);
  EXPECT_EQ(textColour(controlAt<ClickableLabel>(p.options, "lblColor", 4)), QColor(255, 255, 255));
  EXPECT_EQ(controlAt<ClickableLabel>(p.options, "lblColor", 2)->text(), "");
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblStatus")), QColor(0, 0, 255));
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblPlayer")), QColor(0, 0, 255));
  // The labels already show colour 4, blue, yet the file still holds the 7 it started with.
  EXPECT_EQ(setting(f, "TextColor"), "7");

  click(control<PipButton>(p.options, "ARCmdCancelOptions"));
  EXPECT_EQ(f.settingsText(), before);
  // White is colour 7, the saved one, so the label has gone back past both previews, green from
  // Old.clr and blue from the clicked square.
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblStatus")), QColor(255, 255, 255));
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(200, 0, 0));
  EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->backColour(), kRedFelt);
  EXPECT_EQ(control<DiceTray>(p.main, "picTray2")->die(5)->backColour(), kRedFelt);
  EXPECT_TRUE(control<GameArea>(p.main, "picGameTray")->hasBackground());
  EXPECT_EQ(textColour(control<ClickableLabel>(p.main, "lblMnuGame")), QColor(255, 255, 0));
}

// Without a background there is no colour file to read, so the preview falls back to square 0,
// black. The player may still pick another square, and Save stores the one checked at that moment:
// here 3, yellow, not 0.
TEST(OptionsPanel, NoBackgroundPreviewsBlackTextAndSaveStoresItWithTheCheckedSquare) {
  AppFixture f(typicalFolders);
  Panel p(f);
  p.open();
  choose(control<QListWidget>(p.options, "lstSkin"), "(None)");
  EXPECT_FALSE(control<GameArea>(p.main, "picGameTray")->hasBackground());
  EXPECT_EQ(p.options.checkedSquare(), 0);
  EXPECT_EQ(textColour(controlAt<ClickableLabel>(p.options, "lblColor", 0)), QColor(255, 255, 255));
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblStatus")), QColor(0, 0, 0));
  EXPECT_EQ(setting(f, "Background"), dataFile(f.data, "Background/Zoo.jpg"));

  click(controlAt<ClickableLabel>(p.options, "lblColor", 3));
  // The check mark changes its colour to stay readable: white on the black square 0 and the blue
  // square 4, black on the yellow square 3.
  EXPECT_EQ(textColour(controlAt<ClickableLabel>(p.options, "lblColor", 3)), QColor(0, 0, 0));
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  // The choice of no background is stored as the list's own text, not as an empty value or a
  // missing key.
  EXPECT_EQ(setting(f, "Background"), "(None)");
  EXPECT_EQ(setting(f, "TextColor"), "3");
  EXPECT_EQ(textColour(control<QLabel>(p.main, "lblStatus")), QColor(255, 255, 0));
  EXPECT_FALSE(control<GameArea>(p.main, "picGameTray")->hasBackground());
  EXPECT_FALSE(f.appState().OptionsOpen);
}

TEST(SavedTheme, IsAppliedWhenTheMainWindowLoads) {
  AppFixture f([](const TempFolder& d) {
    // Called first for the pictures; its settings for Red and Zoo are then replaced by the ones
    // written below, so the theme to expect is Bubbles, Autumn and colour 4.
    typicalFolders(d);
    putSettings(d, "DiceSet=" + dataFile(d, "Dice/Bubbles.bmp") +
                       "\nBackground=" + dataFile(d, "Background/Autumn.jpg") + "\nTextColor=4\n");
  });
  const FrmMain& main = f.mainWindow();
  EXPECT_TRUE(control<GameArea>(main, "picGameTray")->hasBackground());
  // The dice are not on the first screen: their set is read once it is painted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.board().diceClip().isNull(); }, 5000));
  EXPECT_EQ(diceSetShown(f.board()), QColor(0, 0, 200));
  EXPECT_EQ(control<DiceTray>(main, "picTray1")->backColour(), kBubblesFelt);
  EXPECT_EQ(control<DiceTray>(main, "picTray2")->die(2)->backColour(), kBubblesFelt);
  for (const QLabel* label :
       {control<QLabel>(main, "lblStatus"), control<QLabel>(main, "Label1"), control<QLabel>(main, "lblPlayer"),
        control<QLabel>(main, "lblTurnScoreLabel"), control<QLabel>(main, "lblTurnScore")}) {
    EXPECT_EQ(textColour(label), QColor(0, 0, 255));
  }
  // Menu labels keep their yellow whatever text colour is saved: here it is 4, and the Cancel test
  // finds the same yellow with 7.
  EXPECT_EQ(textColour(control<ClickableLabel>(main, "lblMnuHelp")), QColor(255, 255, 0));
  EXPECT_EQ(textColour(control<QLabel>(main, "lblSampleDice")), QColor(0, 0, 128));
}

TEST(SavedTheme, ABackgroundThatNoLongerLoadsShowsNoPictureAndTheGameStarts) {
  AppFixture f([](const TempFolder& d) {
    typicalFolders(d);
    // The file keeps its name and place, so the saved path still points to something. This tests a
    // picture that cannot be decoded, not one that is missing.
    d.write("Tumblepip/Background/Zoo.jpg", "spoilt");
  });
  EXPECT_FALSE(control<GameArea>(f.mainWindow(), "picGameTray")->hasBackground());
  EXPECT_TRUE(f.mainWindow().isVisible());
}

TEST(OptionsPanel, AVanishedBackgroundOpensWithNone) {
  AppFixture f(typicalFolders);
  // The file goes after the fixture is built, so the settings still name Zoo.jpg when the panel
  // opens and finds the folder without it. The selection then has to fall on an entry that exists.
  std::filesystem::remove(dataFile(f.data, "Background/Zoo.jpg"));
  Panel p(f);
  p.open();
  EXPECT_THAT(entries(control<QListWidget>(p.options, "lstSkin")), ElementsAre("(None)", "Autumn", "Old", "zebra"));
  EXPECT_EQ(selected(control<QListWidget>(p.options, "lstSkin")), "(None)");
}

// No settings are prepared here, so the dice set is compared with whatever the start left, not
// with a fixed path. With nothing selected in the dice list, Save has no new set to store and must
// leave the old value alone.
TEST(OptionsPanel, EmptyFoldersListNothingAndSavingKeepsTheDiceSet) {
  AppFixture f([](const TempFolder& d) {
    std::filesystem::create_directories(d.file("Tumblepip/Dice"));
    std::filesystem::create_directories(d.file("Tumblepip/Background"));
  });
  Panel p(f);
  const std::string diceSet = setting(f, "DiceSet");
  p.open();
  EXPECT_THAT(entries(control<QListWidget>(p.options, "lstSkin")), ElementsAre("(None)"));
  EXPECT_THAT(entries(control<QListWidget>(p.options, "cboDiceColor")), IsEmpty());
  EXPECT_EQ(selected(control<QListWidget>(p.options, "cboDiceColor")), "<none>");
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  EXPECT_FALSE(f.appState().OptionsOpen);
  EXPECT_EQ(setting(f, "DiceSet"), diceSet);
  EXPECT_EQ(setting(f, "Background"), "(None)");
}

// A failed pick must leave no trace: the selection returns to the previous entry, the look stays,
// and a message names the file. Saving afterwards then stores the theme that was there before.
TEST(OptionsPanel, APictureThatDoesNotLoadIsReportedAndThePreviewStays) {
  AppFixture f([](const TempFolder& d) {
    typicalFolders(d);
    d.write("Tumblepip/Background/Broken.jpg", "not a picture");
    // BMP files start with the letters BM, so this one looks right at its first two bytes and
    // fails only when the rest is read.
    d.write("Tumblepip/Dice/Broken.bmp", "BM not a picture");
  });
  Panel p(f);
  const std::string theme[3] = {setting(f, "DiceSet"), setting(f, "Background"), setting(f, "TextColor")};
  p.open();
  choose(control<QListWidget>(p.options, "lstSkin"), "Broken");
  EXPECT_EQ(selected(control<QListWidget>(p.options, "lstSkin")), "Zoo");
  EXPECT_TRUE(control<GameArea>(p.main, "picGameTray")->hasBackground());
  choose(control<QListWidget>(p.options, "cboDiceColor"), "Broken");
  EXPECT_EQ(selected(control<QListWidget>(p.options, "cboDiceColor")), "Red");
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(200, 0, 0));
  // An ASSERT, because the next lines index into the list and would read past its end if a message
  // were missing.
  ASSERT_EQ(f.prompts.shown.size(), 2u);
  EXPECT_THAT(f.prompts.shown[0].text, HasSubstr("Broken.jpg"));
  EXPECT_THAT(f.prompts.shown[1].text, HasSubstr("Broken.bmp"));
  EXPECT_THAT(f.prompts.shown[1].text, HasSubstr("could not be loaded"));
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  EXPECT_EQ(setting(f, "DiceSet"), theme[0]);
  EXPECT_EQ(setting(f, "Background"), theme[1]);
  EXPECT_EQ(setting(f, "TextColor"), theme[2]);
}

// The speed buttons stand for 0 to 2, so a saved 5 matches none of them. Saving with no button
// checked must write the 5 back and not replace it with a default; it changes only when a button
// is clicked.
TEST(OptionsPanel, AnUnknownSpeedShowsNoButtonAndIsKeptUnlessOneIsChosen) {
  AppFixture f([](const TempFolder& d) {
    typicalFolders(d);
    // The settings end in a newline and have a single section, so the added line becomes a key of
    // [Info].
    d.write("Tumblepip/Tumblepip.ini", d.read("Tumblepip/Tumblepip.ini") + "ComputerFast=5\n");
  });
  Panel p(f);
  p.open();
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(controlAt<QRadioButton>(p.options, "optComputerSpeed", i)->isChecked());
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  EXPECT_EQ(setting(f, "ComputerFast"), "5");
  p.open();
  click(controlAt<QRadioButton>(p.options, "optComputerSpeed", 2));
  click(controlAt<QRadioButton>(p.options, "optSound", 0));
  click(control<QCheckBox>(p.options, "chkSortDice"));
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  EXPECT_EQ(setting(f, "ComputerFast"), "2");
  // The key is stored the other way round from the buttons' question: True means that sound is
  // off.
  EXPECT_EQ(setting(f, "SoundFXOFF"), "True");
  // A click toggles the box. It was checked by default, so the stored value becomes False.
  EXPECT_EQ(setting(f, "SortDice"), "False");
  EXPECT_EQ(f.settings().ComputerSpeed(), 2);
  EXPECT_TRUE(f.settings().SoundDisabled());
}

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// The panel borrows the rolling row and the buttons in the middle of a turn. After Save these must
// come back from the game state, drawn with the new set, and not stay as the panel left them.
TEST(OptionsPanel, DuringATurnSavingRedrawsTheDiceInTheNewSetAndGivesTheButtonsBack) {
  AppFixture f(typicalFolders);
  // The checks below go by position: the 1 lies at place 0, and that place must stay empty once it
  // is kept, so the dice must not be put in order.
  f.settings().setSortDice(0);
  startGame(f, kAnnAndBob);
  Panel p(f);
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  click(control<PipButton>(p.main, "cmdRoll"));
  click(control<DiceTray>(p.main, "picTray1")->die(0));  // the 1 goes to the kept row
  ASSERT_EQ(f.state().KeptValue[0], 1);
  // Taken after the 1 was kept, since keeping a die may change which buttons are enabled. This is
  // the state that Save has to restore.
  const GameButtonStates buttons{control<PipButton>(p.main, "cmdRoll")->isEnabled(),
                                 control<PipButton>(p.main, "cmdPassDice")->isEnabled(), false};
  std::array<bool, 6> markers{};
  for (int i = 0; i < 6; ++i) markers[static_cast<size_t>(i)] = p.f.board().markerVisible(i);

  p.open();
  EXPECT_FALSE(control<PipButton>(p.main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(p.main, "cmdPassDice")->isEnabled());
  // The markers belong to the player's roll and go out while the panel is open. The last loop
  // checks that exactly those remembered above return.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(p.f.board().markerVisible(i));
  choose(control<QListWidget>(p.options, "cboDiceColor"), "Bubbles");
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));

  EXPECT_EQ(control<PipButton>(p.main, "cmdRoll")->isEnabled(), buttons.roll);
  EXPECT_EQ(control<PipButton>(p.main, "cmdPassDice")->isEnabled(), buttons.pass);
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(0, 0, 200));
  EXPECT_EQ(control<DiceTray>(p.main, "picTray2")->die(0)->face(), 1);
  // Face 0 is an empty place. One die was kept, so the kept row shows 1, 0, 0, 0, 0, 0 and the
  // rolling row 0, 2, 3, 4, 6, 6.
  for (int k = 1; k < 6; ++k) EXPECT_EQ(control<DiceTray>(p.main, "picTray2")->die(k)->face(), 0);
  EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->die(0)->face(), 0);
  for (int i = 1; i < 6; ++i)
    EXPECT_EQ(control<DiceTray>(p.main, "picTray1")->die(i)->face(), f.state().RolledValue[static_cast<size_t>(i)]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.f.board().markerVisible(i), markers[static_cast<size_t>(i)]);
}

TEST(OptionsPanel, SavingWithMarkPointsClearedHidesEveryMarker) {
  AppFixture f(typicalFolders);
  startGame(f, kAnnAndBob);
  Panel p(f);
  nextPersonRollShows(f, {1, 5, 1, 5, 1, 5});
  click(control<PipButton>(p.main, "cmdRoll"));
  int shown = 0;
  for (int i = 0; i < 6; ++i) shown += p.f.board().markerVisible(i) ? 1 : 0;
  // Makes sure that the roll of ones and fives did light a marker; otherwise the check after Save
  // would pass without anything having been hidden.
  ASSERT_GT(shown, 0);
  p.open();
  click(control<QCheckBox>(p.options, "chkMarkScorers"));
  click(control<PipButton>(p.options, "ARCmdSaveOptions"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(p.f.board().markerVisible(i));
  EXPECT_EQ(setting(f, "MarkScorers"), "False");
}

TEST(OptionsPanel, TheMenuEntryOpensItAndF2WaitsUntilItCloses) {
  AppFixture f(typicalFolders);
  Panel p(f);
  // The second way in, through the menu's action and not the button that open() clicks.
  control<QAction>(p.main, "mnuOptions")->trigger();
  EXPECT_TRUE(f.appState().OptionsOpen);
  pressKey(p.main, Qt::Key_F2);
  EXPECT_FALSE(p.f.flow().newGameDialog());
  click(control<PipButton>(p.options, "ARCmdCancelOptions"));
  EXPECT_FALSE(f.appState().OptionsOpen);
}

TEST(OptionsPanel, EscapeDuringAGameCancelsThePanelAndKeepsTheGameWithoutAQuestion) {
  AppFixture f(typicalFolders);
  startGame(f, kAnnAndBob);
  Panel p(f);
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  click(control<PipButton>(p.main, "cmdRoll"));
  const std::string game = describeGame(f);
  const std::string settings = f.settingsText();
  const bool rollWasEnabled = control<PipButton>(p.main, "cmdRoll")->isEnabled();

  p.open();
  // One preview that is written to the file at once and one that only changes the look, so that
  // Escape has to undo both kinds.
  choose(control<QListWidget>(p.options, "cboDiceColor"), "Bubbles");
  choose(control<QListWidget>(p.options, "lstSkin"), "Old");
  pressKey(p.main, Qt::Key_Escape);

  // Escape is also the window's key for quitting. While the panel is open it must stop at the
  // panel, so no question may appear.
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  EXPECT_FALSE(f.appState().OptionsOpen);
  EXPECT_FALSE(f.appState().Quitting);
  EXPECT_FALSE(p.options.isVisible());
  EXPECT_TRUE(p.main.isVisible());
  EXPECT_EQ(f.settingsText(), settings);  // the previews are undone, as by "Cancel"
  EXPECT_EQ(diceSetShown(p.f.board()), QColor(200, 0, 0));
  EXPECT_EQ(describeGame(f), game);
  EXPECT_EQ(control<PipButton>(p.main, "cmdRoll")->isEnabled(), rollWasEnabled);

  // With the panel away, Escape is the window's again.
  f.prompts.answerNext(MsgResult::No);
  pressKey(p.main, Qt::Key_Escape);
  // The list covers the whole test, so a size of one also confirms that the first Escape asked
  // nothing.
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_EQ(f.prompts.shown[0].title, "Quit?");
}

}  // namespace
}  // namespace tp::test
