// The main window: its parts put together, its loading, activation and closing.

#include "shell/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "assets/art.h"
#include "diagnostics/trap.h"
#include "game/game.h"
#include "game/person_input.h"
#include "pipcore/scorepad_window.h"
#include "scores/high_scores.h"
#include "settings/file_names.h"
#include "settings/game_settings.h"
#include "settings/setting_keys.h"
#include "shell/app_state.h"
#include "shell/board_view.h"
#include "shell/game_flow.h"
#include "shell/main_keys.h"
#include "shell/main_menus.h"
#include "shell/pipcore_scorepad.h"
#include "shell/qt_colour.h"
#include "shell/screen_fit.h"
#include "shell/screen_reader.h"
#include "shell/side_panels.h"
#include "shell/theme.h"
#include "shell/twips.h"

namespace tp {

namespace {

constexpr int kGameAreaWidth = 5895;
constexpr int kGameAreaHeight = 7695;

// Module1.Outtahere: ends the program, the scorepad first, then every open window.
void Outtahere(Scorepad& scorepad) {
  trapped("Module1.Outtahere", [&] {
    scorepad.close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->close();
    }
  });
}

}  // namespace

FrmMain::FrmMain(BoardView* board, Parts parts) : QWidget(nullptr), p_(std::move(parts)), board_(board) {
  setObjectName("frmMain");
  setWindowTitle("Tumblepip ");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(tw(kGameAreaWidth), tw(kGameAreaHeight));
  board_->setParent(this);
  board_->move(0, 0);
  board_->show();
  menus_ = new MainMenus(*this, *board_, p_.flow, p_.help, p_.updates, p_.versionText);
  panels_ = new SidePanels(*this, *board_, p_.game, p_.prompts, p_.settings);
  keys_ = new MainKeys(p_.app, p_.game, p_.flow, *menus_, *panels_, this);
  describeMainWindow(*this);
  connectParts();
}

FrmMain::~FrmMain() = default;

// The board's and the keys' requests, wired once: the person's input to the
// rules through their one door, new games to the flow of a game, the rest to
// the window's other parts or, by signal, to the program.
void FrmMain::connectParts() {
  BoardView* board = board_;
  Game& game = p_.game;
  connect(board, &BoardView::rollClicked, this, [&game] { PersonInput(game).roll(); });
  connect(board, &BoardView::passClicked, this, [&game] { PersonInput(game).pass(); });
  connect(board, &BoardView::dieReleased, this, [&game](int index, int button, int shift, float x, float y) {
    PersonInput(game).clickDie(static_cast<int16_t>(index), static_cast<int16_t>(button), static_cast<int16_t>(shift),
                               x, y);
  });
  connect(board, &BoardView::trayReleased, this, [&game](int row, int button, int shift, float x, float y) {
    PersonInput(game).clickTray(row, static_cast<int16_t>(button), static_cast<int16_t>(shift), x, y);
  });
  connect(board, &BoardView::newGameClicked, this, [this] { p_.flow.ARCmdNewGame_Click(); });
  connect(board, &BoardView::optionsClicked, this, &FrmMain::optionsRequested);
  connect(board, &BoardView::highRollersClicked, this, [this] { cmdHighRollers_Click(); });
  connect(board, &BoardView::exitClicked, this, [this] { cmdExit_Click(); });
  connect(board, &BoardView::statusChanged, panels_, &SidePanels::refreshCoachSoon);
  // The icon too waits for the first paint: every size of it would be decoded for the window system.
  connect(board, &BoardView::firstPainted, this, [this] {
    setWindowIcon(programIcon());
    emit firstPainted();
  });
  connect(menus_, &MainMenus::optionsRequested, this, &FrmMain::optionsRequested);
  connect(menus_, &MainMenus::coachToggled, panels_, &SidePanels::mnuCoach_Click);
  connect(menus_, &MainMenus::welcomeRequested, this, &FrmMain::welcomeRequested);
  connect(menus_, &MainMenus::statisticsRequested, this, &FrmMain::statisticsRequested);
  connect(menus_, &MainMenus::historyRequested, this, &FrmMain::historyRequested);
  connect(panels_, &SidePanels::windowResized, this, &FrmMain::keepOnScreen);
  connect(panels_, &SidePanels::coachShownChanged, menus_, &MainMenus::setCoachChecked);
  connect(keys_, &MainKeys::optionsCancelRequested, this, &FrmMain::optionsCancelRequested);
  connect(keys_, &MainKeys::escapePressed, this, [this] { closeEveryWindow(); });
}

void FrmMain::Form_Load() {
  trapped("frmMain.Form_Load", [&] {
    const GameSettings& settings = p_.settings;
    p_.app.FirstActivate = true;
    // A saved background that no longer loads shows no picture rather than
    // stopping the game from ever starting again.
    const std::string& background = settings.Background();
    if (background != keys::kNoBackground) board_->showBackground(background);
    board_->loadSavedDiceSetLater();
    board_->ResetForeColors(fromVbColour(settings.TextColour()));
    panels_->setCoachShown(settings.ShowCoach());

    // Centred on the screen, and moved left if the scorepad would not fit beside it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
      keepOnScreen();
    }
    setWindowTitle("Tumblepip ");
    p_.game.sts(" ");
    for (int i = 0; i < 6; ++i) board_->setMarkerVisible(i, false);
    board_->hideDivider();
    board_->setPassEnabled(false);
    board_->setRollEnabled(false);

    board_->colourTrays(feltOf(GetOnlyFileName(settings.DiceSet())));
    p_.highScores.PopulateHSListBoxes();
    AdjustButtonColours(this);
    // The keyboard starts with the board (F2 starts a game), not with a button.
    setFocus();
  });
}

bool FrmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Raised with the window, the scorepad stays in view even where it has to lie over it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == kScorepadWindowClass && window->isVisible()) window->raise();
    }
    Form_Activate();
  }
  if (e->type() == QEvent::WindowDeactivate) keys_->forgetPressed();
  return QWidget::event(e);
}

void FrmMain::Form_Activate() {
  trapped("frmMain.Form_Activate", [&] {
    if (!p_.settings.ShowWelcome() || !p_.app.FirstActivate) return;
    emit welcomeRequested();
    p_.app.FirstActivate = false;
  });
}

bool FrmMain::focusNextPrevChild(bool next) {
  const QWidget* from = focusWidget();
  if (from && from != this && (!from->isVisible() || !from->isEnabled())) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
  keys_->pressed(*event);
  QWidget::keyPressEvent(event);
}

void FrmMain::keyReleaseEvent(QKeyEvent* event) {
  if (!keys_->released(*event)) QWidget::keyReleaseEvent(event);
}

// The scorepad belongs to the board: after "No" the game goes on with its scores in view.
void FrmMain::closeEveryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible() && window->objectName() != kScorepadWindowClass) window->close();
  }
  close();
}

void FrmMain::cmdHighRollers_Click() {
  trapped("frmMain.cmdHighRollers_Click", [&] { emit highRollersRequested(); });
}

void FrmMain::cmdExit_Click() {
  trapped("frmMain.cmdExit_Click", [&] { close(); });
}

void FrmMain::closeEvent(QCloseEvent* event) {
  if (Form_Unload())
    event->ignore();
  else
    event->accept();
}

bool FrmMain::Form_Unload() {
  bool Cancel = false;
  trapped(
      "frmMain.Form_Unload(Cancel)",
      [&] {
        if (!p_.flow.quitGameConfirmed()) {
          Cancel = true;
          return;
        }
        p_.app.Quitting = true;
        Outtahere(p_.scorepad);
      },
      Cancel);
  return Cancel;
}

void FrmMain::keepOnScreen() {
  const QRect frame = frameOnScreen(*this);
  const QPoint at = placeInside(frame, screenArea(*this), kScorepadGap + kScorepadWidth);
  if (at != frame.topLeft()) move(at);
  p_.scorepad.followOwner();
}

}  // namespace tp
