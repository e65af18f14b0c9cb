/*
 * Builds the options panel's controls and drives a live preview of dice set, background and text
 * colour on the board, which is then kept or taken back. Opening runs from cmdOptions_Click
 * through cmdSkins_Click to GetCurrentTheme, which records the state to go back to before anything
 * is previewed; DisplayOptions then sets the other controls. Of the three previewed choices only
 * the dice set is also written to the settings at once, so "Cancel" has to write the old one back.
 * filling_ tells rows set by code from rows chosen by the player. Both ways out close the panel
 * first, settle the theme, clear OptionsOpen and give the game buttons back last.
 */
#include "shell/options/options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "diagnostics/trap.h"
#include "game/game.h"
#include "game/sound_names.h"
#include "platform/pacer.h"
#include "platform/prompts.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "settings/game_settings.h"
#include "settings/setting_keys.h"
#include "settings/sound_fx.h"
#include "shell/app_state.h"
#include "shell/clickable_label.h"
#include "shell/frame_box.h"
#include "shell/keyboard_focus.h"
#include "shell/object_names.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/pip_button.h"
#include "shell/qt_colour.h"
#include "shell/qt_text.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/translations.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// The panel is laid out 2385 twips wide; the window grows by 1890 of them.
constexpr int kPanelTwips = 1890;
constexpr int kPanelHeightTwips = 7695;
// Each square is 390 twips wide and 330 high, so the squares touch: 90 + 390 = 480 for the
// columns, 210 + 330 = 540 for the two rows.
constexpr int kSquareLeft[4] = {90, 480, 870, 1260};
// The colours of the squares, in their order, as a screen reader names them.
constexpr const char* kColourNames[8] = {
    QT_TRANSLATE_NOOP("tp::OptionsPanel", "Black"), QT_TRANSLATE_NOOP("tp::OptionsPanel", "Red"),
    QT_TRANSLATE_NOOP("tp::OptionsPanel", "Green"), QT_TRANSLATE_NOOP("tp::OptionsPanel", "Yellow"),
    QT_TRANSLATE_NOOP("tp::OptionsPanel", "Blue"),  QT_TRANSLATE_NOOP("tp::OptionsPanel", "Magenta"),
    QT_TRANSLATE_NOOP("tp::OptionsPanel", "Cyan"),  QT_TRANSLATE_NOOP("tp::OptionsPanel", "White")};
constexpr int kSquareTop[2] = {210, 540};

// The names of the shipped dice sets and backgrounds in the player's language; the files keep theirs.
constexpr const char* kShippedThemes[] = {
    QT_TRANSLATE_NOOP("ThemeNames", "Antique"),   QT_TRANSLATE_NOOP("ThemeNames", "Blue"),
    QT_TRANSLATE_NOOP("ThemeNames", "Bright"),    QT_TRANSLATE_NOOP("ThemeNames", "Bubbles"),
    QT_TRANSLATE_NOOP("ThemeNames", "Cartoon"),   QT_TRANSLATE_NOOP("ThemeNames", "Clouds"),
    QT_TRANSLATE_NOOP("ThemeNames", "Digital"),   QT_TRANSLATE_NOOP("ThemeNames", "Green"),
    QT_TRANSLATE_NOOP("ThemeNames", "Hearts"),    QT_TRANSLATE_NOOP("ThemeNames", "Ivory"),
    QT_TRANSLATE_NOOP("ThemeNames", "Marbles"),   QT_TRANSLATE_NOOP("ThemeNames", "Red"),
    QT_TRANSLATE_NOOP("ThemeNames", "Roman"),     QT_TRANSLATE_NOOP("ThemeNames", "Spheres"),
    QT_TRANSLATE_NOOP("ThemeNames", "White"),     QT_TRANSLATE_NOOP("ThemeNames", "OneFive"),
    QT_TRANSLATE_NOOP("ThemeNames", "Satin"),     QT_TRANSLATE_NOOP("ThemeNames", "Felt"),
    QT_TRANSLATE_NOOP("ThemeNames", "Oak"),       QT_TRANSLATE_NOOP("ThemeNames", "Slate"),
    QT_TRANSLATE_NOOP("ThemeNames", "Parchment"), QT_TRANSLATE_NOOP("ThemeNames", "Ocean"),
    QT_TRANSLATE_NOOP("ThemeNames", "Sky"),
};

// A dice set or background as the lists show it: a shipped one by its name in the player's
// language, one the player added by its file name.
QString shownThemeName(const std::string& file) {
  // The comparison is exact, so a file whose name differs from a shipped one only in case is shown
  // under its own file name. A shipped name without a translation comes back from translate()
  // unchanged.
  const std::string name = GetOnlyFileName(file);
  for (const char* shipped : kShippedThemes) {
    if (name == shipped) return QCoreApplication::translate("ThemeNames", shipped);
  }
  return qs(name);
}

// The files in the order of their shown names, as the player's language sorts them; in English,
// as the folder listing sorted them.
void sortByShownName(std::vector<std::string>& files) {
  if (shownLanguage().isEmpty()) return;
  QCollator collator{QLocale(shownLanguage())};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // The sort is stable: files whose shown names compare equal, for instance because they differ
  // only in case, keep the order in which they were read.
  std::stable_sort(files.begin(), files.end(), [&](const std::string& a, const std::string& b) {
    return collator.compare(shownThemeName(a), shownThemeName(b)) < 0;
  });
}

// The geometry is in pixels already, as twRect gives it. The parent owns the box, and the box owns
// the controls made inside it.
FrameBox* makeGroup(const QString& title, QRect geometry, QWidget* parent) {
  auto* group = new FrameBox(title, parent);
  group->setGeometry(geometry);
  group->setFont(verdana(8.25, true));
  return group;
}

}  // namespace

// The parts are references, so everything they name must outlive the panel. buildControls has to
// run before nameControls, which uses the control pointers it fills. The explicit hide() keeps Qt
// from showing this child together with the main window.
OptionsPanel::OptionsPanel(Parts parts, QWidget* mainWindow) : QWidget(mainWindow), p_(parts) {
  setObjectName("picOptionsTray");
  setAccessibleName(tr("Options"));
  // Without this Qt would not paint the Window colour that buildControls puts into the palette.
  setAutoFillBackground(true);
  buildControls();
  nameControls();
  hide();
}

// Gives the controls fixed object names, those in arrays with their index at the end, such as
// "optSound0" for "Off" and "lblColor7" for the last square.
void OptionsPanel::nameControls() {
  for (size_t i = 0; i < optComputerSpeed.size(); ++i)
    optComputerSpeed[i]->setObjectName(QString("optComputerSpeed%1").arg(i));
  for (size_t i = 0; i < optSound.size(); ++i) optSound[i]->setObjectName(QString("optSound%1").arg(i));
  for (size_t i = 0; i < lblColor.size(); ++i) lblColor[i]->setObjectName(QString("lblColor%1").arg(i));
  setObjectNames({{chkSortDice, "chkSortDice"},
                  {chkMarkScorers, "chkMarkScorers"},
                  {cmdCustomizeSounds, "cmdCustomizeSounds"},
                  {cboDiceColor, "cboDiceColor"},
                  {lstSkin, "lstSkin"},
                  {ARCmdSaveOptions, "ARCmdSaveOptions"},
                  {ARCmdCancelOptions, "ARCmdCancelOptions"}});
}

OptionsPanel::~OptionsPanel() = default;

// Makes all controls as children of the panel, then measures them and connects their signals.
// Positions are twips relative to the enclosing frame. The stretching and the button colours work
// on the finished panel, so a new control belongs above those calls.
void OptionsPanel::buildControls() {
  const QColor back = palette().color(QPalette::Highlight);
  const QColor text = palette().color(QPalette::HighlightedText);
  QPalette panelPalette = palette();
  panelPalette.setColor(QPalette::Window, back);
  panelPalette.setColor(QPalette::WindowText, text);
  // Child widgets inherit this pair of colours by default; the lists and the colour squares below
  // set their own.
  setPalette(panelPalette);
  resize(tw(kPanelTwips), tw(kPanelHeightTwips));
  const QFont optionFont = verdana(9.75);

  FrameBox* speed = makeGroup(tr("Speed:"), twRect(60, 60, 1755, 1095), this);
  speedGroup_ = new QButtonGroup(this);
  const QString speeds[3] = {tr("Normal"), tr("Fast"), tr("Ridiculous")};
  const int speedTops[3] = {270, 510, 765};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(speeds[i], speed);
    option->setGeometry(twRect(120, speedTops[i], 1575, 270));
    // The button's id is the stored speed itself: DisplayOptions uses the speed as an index and
    // SetAndSaveOptions stores checkedId() directly.
    speedGroup_->addButton(option, i);
    optComputerSpeed[static_cast<size_t>(i)] = option;
  }

  FrameBox* misc = makeGroup(tr("Misc:"), twRect(60, 1185, 1755, 855), this);
  chkSortDice = new QCheckBox(tr("Sort Dice"), misc);
  chkSortDice->setGeometry(twRect(120, 240, 1575, 270));
  chkMarkScorers = new QCheckBox(tr("Mark Points"), misc);
  chkMarkScorers->setGeometry(twRect(120, 480, 1575, 270));

  FrameBox* sound = makeGroup(tr("Sound FX:"), twRect(60, 2070, 1755, 990), this);
  // "On" has index 1 although it stands on the left and is made first. The two buttons have no
  // button group; they exclude each other because radio buttons with the same parent do so by
  // default.
  optSound[1] = new QRadioButton(tr("On"), sound);
  optSound[1]->setGeometry(twRect(180, 240, 735, 270));
  optSound[0] = new QRadioButton(tr("Off"), sound);
  optSound[0]->setGeometry(twRect(960, 240, 735, 270));
  cmdCustomizeSounds = new PipButton(tr("Customize"), sound);
  cmdCustomizeSounds->setGeometry(twRect(240, 540, 1215, 315));
  cmdCustomizeSounds->setFont(verdana(8.25, true));

  tabStopsAtChosen({optComputerSpeed[0], optComputerSpeed[1], optComputerSpeed[2]});
  tabStopsAtChosen({optSound[1], optSound[0]});
  for (QWidget* option : std::initializer_list<QWidget*>{optComputerSpeed[0], optComputerSpeed[1], optComputerSpeed[2],
                                                         chkSortDice, chkMarkScorers, optSound[0], optSound[1]}) {
    option->setFont(optionFont);
  }

  FrameBox* dice = makeGroup(tr("Dice:"), twRect(60, 3090, 1755, 1215), this);
  cboDiceColor = new QListWidget(dice);
  cboDiceColor->setGeometry(twRect(120, 240, 1455, 840));
  FrameBox* background = makeGroup(tr("Background:"), twRect(60, 4335, 1755, 1215), this);
  lstSkin = new QListWidget(background);
  lstSkin->setGeometry(twRect(120, 240, 1575, 840));
  cboDiceColor->setAccessibleName(tr("Dice set"));
  lstSkin->setAccessibleName(tr("Background"));
  for (QListWidget* list : {cboDiceColor, lstSkin}) {
    list->setFont(verdana(8.25, true));
    QPalette listPalette = list->palette();
    listPalette.setColor(QPalette::Text, colour::kNavy);
    listPalette.setColor(QPalette::Base, colour::kWhite);
    list->setPalette(listPalette);
  }

  FrameBox* colours = makeGroup(tr("Text Color:"), twRect(60, 5580, 1755, 975), this);
  QFont markFont;
  markFont.setPointSizeF(pt(14.25));
  markFont.setBold(true);
  for (int i = 0; i < 8; ++i) {
    auto* square = new ClickableLabel(QString(), colours);
    // Four squares to a row: square 5 has column 5 % 4 = 1 and row 5 / 4 = 1, so it stands at 480,
    // 540.
    square->setGeometry(twRect(kSquareLeft[i % 4], kSquareTop[i / 4], 390, 330));
    square->setFrameShape(QFrame::Box);
    square->setAlignment(Qt::AlignCenter);
    square->setFont(markFont);
    square->setAutoFillBackground(true);
    square->setCursor(Qt::PointingHandCursor);
    QPalette squarePalette = square->palette();
    squarePalette.setColor(QPalette::Window, toQColor(kColourSquares[static_cast<size_t>(i)]));
    // The check mark is drawn in the label's text colour, so it must contrast with the square
    // behind it.
    squarePalette.setColor(QPalette::WindowText, checkMarkIsWhite(i) ? Qt::white : Qt::black);
    square->setPalette(squarePalette);
    // A radio group for the keyboard and a screen reader, named by its colour.
    square->makeControl(ClickableLabel::Kind::RadioButton);
    square->setAccessibleName(tr(kColourNames[i]));
    square->setAccessibleDescription(tr("Colour of the board's texts"));
    lblColor[static_cast<size_t>(i)] = square;
    connect(square, &ClickableLabel::clicked, this, [this, i] { lblColor_Click(i); });
  }

  ARCmdSaveOptions = new PipButton(tr("Save"), this);
  ARCmdSaveOptions->setGeometry(twRect(90, 6720, 1695, 375));
  ARCmdCancelOptions = new PipButton(tr("Cancel"), this);
  ARCmdCancelOptions->setGeometry(twRect(90, 7170, 1695, 375));
  for (PipButton* button : {ARCmdSaveOptions, ARCmdCancelOptions}) {
    button->setFont(verdana(9.75, true));
    button->setForeColour(colour::kNavy);
  }
  cmdCustomizeSounds->setForeColour(colour::kNavy);

  // A longer language widens the panel, and the window with it, rather than cutting a caption.
  widthTwips_ = static_cast<int>(std::lround(kPanelTwips * stretchToTexts(*this)));

  // The row that comes with the signal is dropped; the handlers read currentRow() themselves. The
  // signal is also emitted for changes made by code, which is why they test filling_ first.
  connect(lstSkin, &QListWidget::currentRowChanged, this, [this] { lstSkin_Click(); });
  connect(cboDiceColor, &QListWidget::currentRowChanged, this, [this] { cboDiceColor_Click(); });
  connect(cmdCustomizeSounds, &QAbstractButton::clicked, this, [this] { cmdCustomizeSounds_Click(); });
  connect(ARCmdSaveOptions, &QAbstractButton::clicked, this, [this] { ARCmdSaveOptions_Click(); });
  connect(ARCmdCancelOptions, &QAbstractButton::clicked, this, [this] { ARCmdCancelOptions_Click(); });
  AdjustButtonColours(this);
}

// Records the game buttons before they are switched off, since both ways out restore exactly these
// states. A second call while the panel is open returns at once; otherwise it would record the
// disabled buttons and the previewed theme as the state to go back to.
void OptionsPanel::cmdOptions_Click() {
  trapped("frmMain.cmdOptions_Click", [&] {
    if (p_.app.OptionsOpen) return;
    buttonsAtOpening_ = p_.board.gameButtons();
    // Set before cmdSkins_Click lets pending events run: the window's controls are still enabled
    // at that point, and this flag is what turns away another click on "Options".
    p_.app.OptionsOpen = true;
    p_.room.showSidePanel(this, widthTwips_);
    p_.board.setSampleDiceVisible(true);
    cmdSkins_Click();
    p_.board.setWindowControlsEnabled(false);
    p_.board.setGameButtons({});
    DisplayOptions();
    p_.sounds.playEvent(sound::GameOver);
  });
}

// Starts the preview: fills the lists, ticks the stored text colour, hides the six markers and
// shows the sample dice 1 to 6 in the rolling row. GetCurrentTheme must come first, because the
// steps after it change the dice set setting, the markers and the tray colours it records.
void OptionsPanel::cmdSkins_Click() {
  trapped("frmMain.cmdSkins_Click", [&] {
    p_.app.OptionsOpen = true;
    GetCurrentTheme();
    lblColor_Click(p_.settings.TextColourIndex());
    Board& board = p_.game.services().board;
    for (int i = 0; i < 6; ++i) board.setMarkerVisible(i, false);
    p_.board.setSampleDiceVisible(true);
    const std::string dice = selectedDiceFile();
    // With no entry selected the stored set is left alone, so a set that is not among the files
    // survives opening the panel.
    if (!dice.empty()) p_.settings.setDiceSet(dice);
    for (int i = 0; i < 6; ++i) board.showDie(i, i + 1);
    p_.pacer.pumpEvents();
    colourTraysFor(p_.settings.DiceSet());
    p_.pacer.pumpEvents();
    p_.sounds.playEvent(sound::GameOver);
  });
}

// Reads the theme folders, fills both lists, selects the entries in use and records the values
// "Cancel" needs. Files are matched by name alone, so a setting that holds a path still finds its
// entry.
void OptionsPanel::GetCurrentTheme() {
  trapped("frmMain.GetCurrentTheme", [&] {
    // Clearing the lists and setting their rows can emit currentRowChanged. Without the flag,
    // selecting row 0 below would take the picture off the board and reset the text colour.
    filling_ = true;
    GameSettings& settings = p_.settings;
    // Has to happen while the markers still stand as the game left them; cmdSkins_Click hides them
    // next.
    p_.game.saveMarkerStates();

    backgrounds_ = ReadBackgroundData(backgroundFolder(p_.app.UserDataPath));
    // Sorted before the list is filled, because rows are later turned back into positions in this
    // vector. The text colours are looked up by file name, so sorting does not disturb them.
    sortByShownName(backgrounds_.files);
    lstSkin->clear();
    // The setting stays "(None)"; the list says it in the player's language.
    lstSkin->addItem(tr("(None)"));
    for (const std::string& file : backgrounds_.files) lstSkin->addItem(shownThemeName(file));
    lstSkin->setCurrentRow(0);
    backgroundAtOpening_ = settings.Background();
    if (backgroundAtOpening_ != keys::kNoBackground) {
      const std::string name = GetOnlyFileName(backgroundAtOpening_);
      for (size_t i = 0; i < backgrounds_.files.size(); ++i) {
        if (GetOnlyFileName(backgrounds_.files[i]) == name) {
          // Row 0 is "(None)", so files[2] stands in row 3. When no name matches, row 0 stays
          // selected.
          lstSkin->setCurrentRow(static_cast<int>(i) + 1);
          break;
        }
      }
    }

    diceSets_ = ReadDiceData(diceFolder(p_.app.UserDataPath));
    sortByShownName(diceSets_);
    cboDiceColor->clear();
    for (const std::string& file : diceSets_) cboDiceColor->addItem(shownThemeName(file));
    // Read before cmdSkins_Click colours the trays to match the dice set.
    traysAtOpening_ = p_.board.trayColours();
    diceSetAtOpening_ = settings.DiceSet();
    // When the current set is not among the files, no entry is selected.
    const std::string dice = GetOnlyFileName(diceSetAtOpening_);
    cboDiceColor->setCurrentRow(-1);
    for (size_t i = 0; i < diceSets_.size(); ++i) {
      if (GetOnlyFileName(diceSets_[i]) == dice) {
        cboDiceColor->setCurrentRow(static_cast<int>(i));
        break;
      }
    }
    // The rows to return to when a picture chosen later does not load.
    shownBackgroundRow_ = lstSkin->currentRow();
    shownDiceRow_ = cboDiceColor->currentRow();
    filling_ = false;
  });
}

// Puts the stored speed, sound, sorting and marking into the controls. It changes no settings, so
// the player's choices count only once SetAndSaveOptions reads them back.
void OptionsPanel::DisplayOptions() {
  trapped("frmMain.DisplayOptions", [&] {
    const GameSettings& settings = p_.settings;
    const int32_t speed = settings.ComputerSpeed();
    if (speed >= 0 && speed <= 2) {
      optComputerSpeed[static_cast<size_t>(speed)]->setChecked(true);
    } else {
      // No button stands for any other speed.
      speedGroup_->setExclusive(false);
      // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
      // this loop and restored after it.
      for (QRadioButton* option : optComputerSpeed) option->setChecked(false);
      speedGroup_->setExclusive(true);
    }
    optSound[settings.SoundDisabled() ? 0 : 1]->setChecked(true);
    chkSortDice->setChecked(settings.SortDice());
    chkMarkScorers->setChecked(settings.MarkScorers());
  });
}

// Previews the selected background and ticks the text colour that goes with it. The setting is not
// touched until "Save".
void OptionsPanel::lstSkin_Click() {
  if (filling_) return;
  trapped("frmMain.lstSkin_Click", [&] {
    const int row = lstSkin->currentRow();
    if (row <= 0) {
      p_.board.showBackground({});
      shownBackgroundRow_ = 0;
      // No picture goes with the first square, black.
      lblColor_Click(0);
      return;
    }
    const std::string& file = backgrounds_.files[static_cast<size_t>(row - 1)];
    const std::string path = backgroundFolder(p_.app.UserDataPath) + file;
    if (!p_.board.showBackground(path)) {
      // After a failed load the board shows no picture, so the previous one has to be loaded
      // again; row 0 means there was none.
      const int shown = shownBackgroundRow_;
      p_.board.showBackground(shown <= 0 ? std::string()
                                         : backgroundFolder(p_.app.UserDataPath) +
                                               backgrounds_.files[static_cast<size_t>(shown - 1)]);
      // Done quietly, because running this handler again would replace a text colour the player
      // may have picked by hand.
      selectQuietly(lstSkin, shown);
      pictureDidNotLoad(path);
      return;
    }
    shownBackgroundRow_ = row;
    lblColor_Click(backgrounds_.colourIndex[file]);
  });
}

// Previews a dice set: loads it, colours the trays to match and redraws the six sample dice.
// Unlike the background, the set goes into the settings at once.
void OptionsPanel::cboDiceColor_Click() {
  if (filling_) return;
  trapped("frmMain.cboDiceColor_Click", [&] {
    const std::string file = selectedDiceFile();
    if (file.empty()) return;
    if (!p_.board.loadDiceSet(file)) {
      // The board keeps its set when a load fails, so only the selection has to go back. Row -1
      // leaves nothing selected.
      selectQuietly(cboDiceColor, shownDiceRow_);
      pictureDidNotLoad(file);
      return;
    }
    shownDiceRow_ = cboDiceColor->currentRow();
    p_.settings.setDiceSet(file);
    colourTraysFor(file);
    Board& board = p_.game.services().board;
    for (int i = 0; i < 6; ++i) board.showDie(i, i + 1);
  });
}

// Ticks exactly one square and recolours the board's texts. An index outside 0 to 7 changes
// nothing, so the earlier tick stays. The choice lives in checkedSquare_ until
// ARCmdSaveTheme_Click stores it.
void OptionsPanel::lblColor_Click(int index) {
  trapped(
      "frmMain.lblColor_Click(index)",
      [&] {
        if (index < 0 || index >= static_cast<int>(lblColor.size())) return;
        for (int i = 0; i < static_cast<int>(lblColor.size()); ++i) {
          setTicked(lblColor[static_cast<size_t>(i)], i == index);
        }
        checkedSquare_ = index;
        p_.board.ResetForeColors(fromVbColour(MapIndexToColour(index)));
      },
      index);
}

// Undoes only the window part of opening. OptionsOpen stays set until the theme has been settled,
// and the callers restore the game buttons after that.
void OptionsPanel::closePanel() {
  p_.board.setWindowControlsEnabled(true);
  p_.room.hideSidePanel();
}

// The options must be stored before the theme, because ARCmdSaveTheme_Click reads the marking
// setting to decide whether the markers stay visible.
void OptionsPanel::ARCmdSaveOptions_Click() {
  trapped("frmMain.ARCmdSaveOptions_Click", [&] {
    closePanel();
    SetAndSaveOptions();
    ARCmdSaveTheme_Click();
    p_.board.setGameButtons(buttonsAtOpening_);
  });
}

void OptionsPanel::SetAndSaveOptions() {
  trapped("frmMain.SetAndSaveOptions", [&] {
    GameSettings& settings = p_.settings;
    // With no speed button chosen the stored speed stays as it was.
    const int speed = speedGroup_->checkedId();
    settings.setComputerSpeed(speed >= 0 ? speed : settings.ComputerSpeed());
    settings.setSoundDisabled(optSound[0]->isChecked());
    settings.setSortDice(chkSortDice->isChecked() ? 1 : 0);
    settings.setMarkScorers(chkMarkScorers->isChecked() ? 1 : 0);
  });
}

// Makes the preview permanent: stores background, text colour and dice set, applies them to the
// board and puts the game's own dice back in place of the samples. The trays keep the colours of
// the preview.
void OptionsPanel::ARCmdSaveTheme_Click() {
  trapped("frmMain.ARCmdSaveTheme_Click", [&] {
    GameSettings& settings = p_.settings;
    Board& board = p_.game.services().board;
    p_.game.update_pic_marker();
    if (!settings.MarkScorers()) {
      for (int i = 0; i < 6; ++i) board.setMarkerVisible(i, false);
    }
    const int row = lstSkin->currentRow();
    if (row <= 0) {
      p_.board.showBackground({});
      settings.setBackground(std::string(keys::kNoBackground));
    } else {
      const std::string path = backgroundFolder(p_.app.UserDataPath) + backgrounds_.files[static_cast<size_t>(row - 1)];
      settings.setBackground(path);
      p_.board.showBackground(path);
    }
    if (checkedSquare_ >= 0) settings.setTextColourIndex(static_cast<int16_t>(checkedSquare_));
    // Read back from the settings, so it must follow the storing of the index above.
    p_.board.ResetForeColors(fromVbColour(settings.TextColour()));
    // Without a selected entry (an empty folder, a set not among the files) the set stays.
    const std::string dice = selectedDiceFile();
    if (!dice.empty()) settings.setDiceSet(dice);
    p_.board.loadDiceSet(settings.DiceSet());
    p_.board.setSampleDiceVisible(false);
    redrawDiceRows();
    // Cleared only after redrawDiceRows, which lets events run; until then a computer turn still
    // waits and the panel cannot be opened again.
    p_.app.OptionsOpen = false;
  });
}

// Skips SetAndSaveOptions, so changes to speed, sorting, marking and sound on or off are simply
// dropped.
void OptionsPanel::ARCmdCancelOptions_Click() {
  trapped("frmMain.ARCmdCancelOptions_Click", [&] {
    closePanel();
    ARCmdCancelTheme_Click();
    p_.board.setGameButtons(buttonsAtOpening_);
  });
}

// Puts back what GetCurrentTheme recorded. The text colour needs no recorded value: the preview
// never stores it, so the settings still hold the old one.
void OptionsPanel::ARCmdCancelTheme_Click() {
  trapped("frmMain.ARCmdCancelTheme_Click", [&] {
    GameSettings& settings = p_.settings;
    p_.game.update_pic_marker();
    settings.setBackground(backgroundAtOpening_);
    p_.board.showBackground(backgroundAtOpening_ == keys::kNoBackground ? std::string() : backgroundAtOpening_);
    p_.board.ResetForeColors(fromVbColour(settings.TextColour()));
    // The preview has written its own choice here, first in cmdSkins_Click and then with each set
    // that loaded.
    settings.setDiceSet(diceSetAtOpening_);
    p_.board.loadDiceSet(diceSetAtOpening_);
    p_.board.setSampleDiceVisible(false);
    redrawDiceRows();
    p_.board.setTrayColours(traysAtOpening_);
    p_.app.OptionsOpen = false;
  });
}

// The dialog is modal and lives only for this call; Form_Load has to run before it is shown. It
// works on the settings directly, and the panel's "Cancel" has no step that takes back sounds
// stored there.
void OptionsPanel::cmdCustomizeSounds_Click() {
  trapped("frmMain.cmdCustomizeSounds_Click", [&] {
    FrmCustomizeSounds dialog(this, p_.settings, p_.sounds, p_.prompts);
    dialog.Form_Load();
    dialog.exec();
  });
}

std::string OptionsPanel::selectedDiceFile() const {
  const int row = cboDiceColor->currentRow();
  // Row -1 means no selection. Callers take the empty result as "leave the dice set alone".
  if (row < 0 || row >= static_cast<int>(diceSets_.size())) return {};
  return diceSetFile(p_.app.UserDataPath, diceSets_[static_cast<size_t>(row)]);
}

// Each die is drawn again in the set now loaded, after pending events have run.
void OptionsPanel::redrawDiceRows() {
  const GameState& s = p_.game.state();
  Board& board = p_.game.services().board;
  for (int i = 0; i < 6; ++i) {
    // The values are read after this call, through a reference to the live state, so whatever the
    // events changed is what gets drawn.
    p_.pacer.pumpEvents();
    if (s.RolledValue[static_cast<size_t>(i)] == 0)
      board.clearDie(i);
    else
      board.showDie(i, s.RolledValue[static_cast<size_t>(i)]);
    // A value of 0 is an empty place. The board numbers the kept dice from 10, so kept place 2 is
    // die 12; this differs from TrayColours, where the kept places start at 6.
    if (s.KeptValue[static_cast<size_t>(i)] == 0)
      board.clearDie(i + 10);
    else
      board.showDie(i + 10, s.KeptValue[static_cast<size_t>(i)]);
  }
}

// The felt colour is looked up by the set's file name, so the folder it lies in makes no
// difference.
void OptionsPanel::colourTraysFor(const std::string& diceSetFile) {
  p_.board.colourTrays(feltOf(GetOnlyFileName(diceSetFile)));
}

void OptionsPanel::pictureDidNotLoad(const std::string& file) {
  p_.prompts.messageBox(tr("This picture could not be loaded:\n%1").arg(qs(file)).toStdString(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
}

// Changes the selection without starting a preview; setCurrentRow emits its signal before it
// returns, while the flag is still set. Not for use while the lists are being filled, because it
// leaves the flag cleared.
void OptionsPanel::selectQuietly(QListWidget* list, int row) {
  filling_ = true;
  list->setCurrentRow(row);
  filling_ = false;
}

}  // namespace tp
