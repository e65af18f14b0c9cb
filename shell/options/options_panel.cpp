#include "shell/options/options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include "diagnostics/trap.h"
#include "game/sound_names.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "settings/setting_keys.h"
#include "shell/app.h"
#include "shell/clickable_label.h"
#include "shell/frame_box.h"
#include "shell/keyboard_focus.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/pip_button.h"
#include "shell/qt_colour.h"
#include "shell/qt_text.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// The panel is laid out 2385 twips wide; the window grows by 1890 of them.
constexpr int kPanelTwips = 1890;
constexpr int kPanelHeightTwips = 7695;
constexpr int kSquareLeft[4] = {90, 480, 870, 1260};
constexpr int kSquareTop[2] = {210, 540};

FrameBox* makeGroup(const QString& title, QRect geometry, QWidget* parent) {
  auto* group = new FrameBox(title, parent);
  group->setGeometry(geometry);
  group->setFont(verdana(8.25, true));
  return group;
}

}  // namespace

OptionsPanel::OptionsPanel(App& app, OptionsHost& host, QWidget* mainWindow)
    : QWidget(mainWindow), app_(app), host_(host) {
  setObjectName("picOptionsTray");
  setAutoFillBackground(true);
  buildControls();
  hide();
}

OptionsPanel::~OptionsPanel() = default;

void OptionsPanel::buildControls() {
  const QColor back = palette().color(QPalette::Highlight);
  const QColor text = palette().color(QPalette::HighlightedText);
  QPalette panelPalette = palette();
  panelPalette.setColor(QPalette::Window, back);
  panelPalette.setColor(QPalette::WindowText, text);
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
    speedGroup_->addButton(option, i);
    optComputerSpeed[static_cast<size_t>(i)] = option;
  }

  FrameBox* misc = makeGroup(tr("Misc:"), twRect(60, 1185, 1755, 855), this);
  chkSortDice = new QCheckBox(tr("Sort Dice"), misc);
  chkSortDice->setGeometry(twRect(120, 240, 1575, 270));
  chkMarkScorers = new QCheckBox(tr("Mark Points"), misc);
  chkMarkScorers->setGeometry(twRect(120, 480, 1575, 270));

  FrameBox* sound = makeGroup(tr("Sound FX:"), twRect(60, 2070, 1755, 990), this);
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
    square->setGeometry(twRect(kSquareLeft[i % 4], kSquareTop[i / 4], 390, 330));
    square->setFrameShape(QFrame::Box);
    square->setAlignment(Qt::AlignCenter);
    square->setFont(markFont);
    square->setAutoFillBackground(true);
    square->setCursor(Qt::PointingHandCursor);
    QPalette squarePalette = square->palette();
    squarePalette.setColor(QPalette::Window, toQColor(kColourSquares[static_cast<size_t>(i)]));
    squarePalette.setColor(QPalette::WindowText, checkMarkIsWhite(i) ? Qt::white : Qt::black);
    square->setPalette(squarePalette);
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

  connect(lstSkin, &QListWidget::currentRowChanged, this, [this] { lstSkin_Click(); });
  connect(cboDiceColor, &QListWidget::currentRowChanged, this, [this] { cboDiceColor_Click(); });
  connect(cmdCustomizeSounds, &QAbstractButton::clicked, this, [this] { cmdCustomizeSounds_Click(); });
  connect(ARCmdSaveOptions, &QAbstractButton::clicked, this, [this] { ARCmdSaveOptions_Click(); });
  connect(ARCmdCancelOptions, &QAbstractButton::clicked, this, [this] { ARCmdCancelOptions_Click(); });
  AdjustButtonColours(this);
}

void OptionsPanel::cmdOptions_Click() {
  trapped("frmMain.cmdOptions_Click", [&] {
    if (app_.appState.OptionsOpen) return;
    buttonsAtOpening_ = host_.gameButtons();
    app_.appState.OptionsOpen = true;
    host_.showSidePanel(this, kPanelTwips);
    host_.setSampleDiceVisible(true);
    cmdSkins_Click();
    host_.setWindowControlsEnabled(false);
    host_.setGameButtons({});
    DisplayOptions();
    app_.sounds->playEvent(sound::GameOver);
  });
}

void OptionsPanel::cmdSkins_Click() {
  trapped("frmMain.cmdSkins_Click", [&] {
    app_.appState.OptionsOpen = true;
    GetCurrentTheme();
    lblColor_Click(app_.settings->TextColourIndex());
    Board& board = app_.game->services().board;
    for (int i = 0; i < 6; ++i) board.setMarkerVisible(i, false);
    host_.setSampleDiceVisible(true);
    const std::string dice = selectedDiceFile();
    if (!dice.empty()) app_.settings->setDiceSet(dice);
    for (int i = 0; i < 6; ++i) board.showDie(i, i + 1);
    app_.pacer.pumpEvents();
    colourTraysFor(app_.settings->DiceSet());
    app_.pacer.pumpEvents();
    app_.sounds->playEvent(sound::GameOver);
  });
}

void OptionsPanel::GetCurrentTheme() {
  trapped("frmMain.GetCurrentTheme", [&] {
    filling_ = true;
    GameSettings& settings = *app_.settings;
    app_.game->saveMarkerStates();

    backgrounds_ = ReadBackgroundData(backgroundFolder(app_.appState.UserDataPath));
    lstSkin->clear();
    lstSkin->addItem(qs(keys::kNoBackground));
    for (const std::string& file : backgrounds_.files) lstSkin->addItem(qs(GetOnlyFileName(file)));
    lstSkin->setCurrentRow(0);
    backgroundAtOpening_ = settings.Background();
    if (backgroundAtOpening_ != keys::kNoBackground) {
      const QString name = qs(GetOnlyFileName(backgroundAtOpening_));
      for (int row = 1; row < lstSkin->count(); ++row) {
        if (lstSkin->item(row)->text() == name) {
          lstSkin->setCurrentRow(row);
          break;
        }
      }
    }

    diceSets_ = ReadDiceData(diceFolder(app_.appState.UserDataPath));
    cboDiceColor->clear();
    for (const std::string& file : diceSets_) cboDiceColor->addItem(qs(GetOnlyFileName(file)));
    traysAtOpening_ = host_.trayColours();
    diceSetAtOpening_ = settings.DiceSet();
    // When the current set is not among the files, no entry is selected.
    const QString dice = qs(GetOnlyFileName(diceSetAtOpening_));
    cboDiceColor->setCurrentRow(-1);
    for (int row = 0; row < cboDiceColor->count(); ++row) {
      if (cboDiceColor->item(row)->text() == dice) {
        cboDiceColor->setCurrentRow(row);
        break;
      }
    }
    shownBackgroundRow_ = lstSkin->currentRow();
    shownDiceRow_ = cboDiceColor->currentRow();
    filling_ = false;
  });
}

void OptionsPanel::DisplayOptions() {
  trapped("frmMain.DisplayOptions", [&] {
    const GameSettings& settings = *app_.settings;
    const int32_t speed = settings.ComputerSpeed();
    if (speed >= 0 && speed <= 2) {
      optComputerSpeed[static_cast<size_t>(speed)]->setChecked(true);
    } else {
      // No button stands for any other speed.
      speedGroup_->setExclusive(false);
      for (QRadioButton* option : optComputerSpeed) option->setChecked(false);
      speedGroup_->setExclusive(true);
    }
    optSound[settings.SoundDisabled() ? 0 : 1]->setChecked(true);
    chkSortDice->setChecked(settings.SortDice());
    chkMarkScorers->setChecked(settings.MarkScorers());
  });
}

void OptionsPanel::lstSkin_Click() {
  if (filling_) return;
  trapped("frmMain.lstSkin_Click", [&] {
    const int row = lstSkin->currentRow();
    if (row <= 0) {
      host_.showBackground({});
      shownBackgroundRow_ = 0;
      lblColor_Click(0);
      return;
    }
    const std::string& file = backgrounds_.files[static_cast<size_t>(row - 1)];
    const std::string path = backgroundFolder(app_.appState.UserDataPath) + file;
    if (!host_.showBackground(path)) {
      const int shown = shownBackgroundRow_;
      host_.showBackground(shown <= 0 ? std::string()
                                      : backgroundFolder(app_.appState.UserDataPath) +
                                            backgrounds_.files[static_cast<size_t>(shown - 1)]);
      selectQuietly(lstSkin, shown);
      pictureDidNotLoad(path);
      return;
    }
    shownBackgroundRow_ = row;
    lblColor_Click(backgrounds_.colourIndex[file]);
  });
}

void OptionsPanel::cboDiceColor_Click() {
  if (filling_) return;
  trapped("frmMain.cboDiceColor_Click", [&] {
    const std::string file = selectedDiceFile();
    if (file.empty()) return;
    if (!host_.loadDiceSet(file)) {
      selectQuietly(cboDiceColor, shownDiceRow_);
      pictureDidNotLoad(file);
      return;
    }
    shownDiceRow_ = cboDiceColor->currentRow();
    app_.settings->setDiceSet(file);
    colourTraysFor(file);
    Board& board = app_.game->services().board;
    for (int i = 0; i < 6; ++i) board.showDie(i, i + 1);
  });
}

void OptionsPanel::lblColor_Click(int index) {
  trapped(
      "frmMain.lblColor_Click(index)",
      [&] {
        if (index < 0 || index >= static_cast<int>(lblColor.size())) return;
        for (int i = 0; i < static_cast<int>(lblColor.size()); ++i) {
          lblColor[static_cast<size_t>(i)]->setText(i == index ? kCheckMark : QString());
        }
        checkedSquare_ = index;
        host_.ResetForeColors(fromVbColour(MapIndexToColour(index)));
      },
      index);
}

void OptionsPanel::closePanel() {
  host_.setWindowControlsEnabled(true);
  host_.hideSidePanel();
}

void OptionsPanel::ARCmdSaveOptions_Click() {
  trapped("frmMain.ARCmdSaveOptions_Click", [&] {
    closePanel();
    SetAndSaveOptions();
    ARCmdSaveTheme_Click();
    host_.setGameButtons(buttonsAtOpening_);
  });
}

void OptionsPanel::SetAndSaveOptions() {
  trapped("frmMain.SetAndSaveOptions", [&] {
    GameSettings& settings = *app_.settings;
    // With no speed button chosen the stored speed stays as it was.
    const int speed = speedGroup_->checkedId();
    settings.setComputerSpeed(speed >= 0 ? speed : settings.ComputerSpeed());
    settings.setSoundDisabled(optSound[0]->isChecked());
    settings.setSortDice(chkSortDice->isChecked() ? 1 : 0);
    settings.setMarkScorers(chkMarkScorers->isChecked() ? 1 : 0);
  });
}

void OptionsPanel::ARCmdSaveTheme_Click() {
  trapped("frmMain.ARCmdSaveTheme_Click", [&] {
    GameSettings& settings = *app_.settings;
    Board& board = app_.game->services().board;
    app_.game->update_pic_marker();
    if (!settings.MarkScorers()) {
      for (int i = 0; i < 6; ++i) board.setMarkerVisible(i, false);
    }
    const int row = lstSkin->currentRow();
    if (row <= 0) {
      host_.showBackground({});
      settings.setBackground(std::string(keys::kNoBackground));
    } else {
      const std::string path =
          backgroundFolder(app_.appState.UserDataPath) + backgrounds_.files[static_cast<size_t>(row - 1)];
      settings.setBackground(path);
      host_.showBackground(path);
    }
    if (checkedSquare_ >= 0) settings.setTextColourIndex(static_cast<int16_t>(checkedSquare_));
    host_.ResetForeColors(fromVbColour(settings.TextColour()));
    // Without a selected entry (an empty folder, a set not among the files) the set stays.
    const std::string dice = selectedDiceFile();
    if (!dice.empty()) settings.setDiceSet(dice);
    host_.loadDiceSet(settings.DiceSet());
    host_.setSampleDiceVisible(false);
    redrawDiceRows();
    app_.appState.OptionsOpen = false;
  });
}

void OptionsPanel::ARCmdCancelOptions_Click() {
  trapped("frmMain.ARCmdCancelOptions_Click", [&] {
    closePanel();
    ARCmdCancelTheme_Click();
    host_.setGameButtons(buttonsAtOpening_);
  });
}

void OptionsPanel::ARCmdCancelTheme_Click() {
  trapped("frmMain.ARCmdCancelTheme_Click", [&] {
    GameSettings& settings = *app_.settings;
    app_.game->update_pic_marker();
    settings.setBackground(backgroundAtOpening_);
    host_.showBackground(backgroundAtOpening_ == keys::kNoBackground ? std::string() : backgroundAtOpening_);
    host_.ResetForeColors(fromVbColour(settings.TextColour()));
    settings.setDiceSet(diceSetAtOpening_);
    host_.loadDiceSet(diceSetAtOpening_);
    host_.setSampleDiceVisible(false);
    redrawDiceRows();
    host_.setTrayColours(traysAtOpening_);
    app_.appState.OptionsOpen = false;
  });
}

void OptionsPanel::cmdCustomizeSounds_Click() {
  trapped("frmMain.cmdCustomizeSounds_Click", [&] {
    FrmCustomizeSounds dialog(this, *app_.settings, *app_.sounds, app_.prompts);
    dialog.Form_Load();
    dialog.exec();
  });
}

std::string OptionsPanel::selectedDiceFile() const {
  const int row = cboDiceColor->currentRow();
  if (row < 0 || row >= static_cast<int>(diceSets_.size())) return {};
  return diceSetFile(app_.appState.UserDataPath, diceSets_[static_cast<size_t>(row)]);
}

// Each die is drawn again in the set now loaded, after pending events have run.
void OptionsPanel::redrawDiceRows() {
  const GameState& s = app_.state;
  Board& board = app_.game->services().board;
  for (int i = 0; i < 6; ++i) {
    app_.pacer.pumpEvents();
    if (s.RolledValue[static_cast<size_t>(i)] == 0)
      board.clearDie(i);
    else
      board.showDie(i, s.RolledValue[static_cast<size_t>(i)]);
    if (s.KeptValue[static_cast<size_t>(i)] == 0)
      board.clearDie(i + 10);
    else
      board.showDie(i + 10, s.KeptValue[static_cast<size_t>(i)]);
  }
}

void OptionsPanel::colourTraysFor(const std::string& diceSetFile) {
  host_.colourTrays(feltOf(GetOnlyFileName(diceSetFile)));
}

void OptionsPanel::pictureDidNotLoad(const std::string& file) {
  app_.prompts.messageBox(tr("This picture could not be loaded:\n%1").arg(qs(file)).toStdString(), MsgButtons::Ok,
                          MsgIcon::Exclamation);
}

void OptionsPanel::selectQuietly(QListWidget* list, int row) {
  filling_ = true;
  list->setCurrentRow(row);
  filling_ = false;
}

}  // namespace tp
