/*
 * Builds the Game and Help menus, pops them up under their labels on the board, and sends each
 * entry to whatever answers it. Some entries call the game flow, the help pages, the update check
 * or the about window directly; others only emit a signal for the window's other parts. Most
 * actions have a public method, so a key can run the same code as the menu entry. The event filter
 * joins the two popups so that they behave like neighbours on a menu bar.
 */
#include "shell/main_menus.h"

#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "diagnostics/trap.h"
#include "platform/pipcore_binding.h"
#include "shell/board_view.h"
#include "shell/game_flow.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/object_names.h"
#include "shell/screen_reader.h"
#include "shell/update_prompts.h"

namespace tp {

// The window is the QObject parent, so this object is destroyed with it. The other references are
// only held and must outlive the menus.
MainMenus::MainMenus(QWidget& window, BoardView& board, GameFlow& flow, HelpPages& help, UpdatePrompts& updates,
                     std::string versionText)
    : QObject(&window),
      window_(window),
      board_(board),
      flow_(flow),
      help_(help),
      updates_(updates),
      versionText_(std::move(versionText)) {
  // Runs last, as it uses window_, board_ and the menus' own pointers, which must be set by then.
  build();
}

void MainMenus::build() {
  mnuGame = new QMenu(&window_);
  mnuNewGame = mnuGame->addAction(tr("&New Game  (F2)"));
  mnuOptions = mnuGame->addAction(tr("&Options..."));
  mnuCoach = mnuGame->addAction(tr("&Coach  (H)"));
  // Being checkable, the entry flips its own tick when triggered, before coachToggled goes out.
  // setCoachChecked brings the tick back in line with what is really shown.
  mnuCoach->setCheckable(true);
  mnuStatistics = mnuGame->addAction(tr("&Statistics...  (F3)"));
  mnuHistory = mnuGame->addAction(tr("&History...  (F4)"));
  mnuGame->addSeparator();
  mnuExit = mnuGame->addAction(tr("&Exit"));

  mnuHelpMe = new QMenu(&window_);
  mnuHowToPlay = mnuHelpMe->addAction(tr("&How to Play..."));
  mnuGoHelp = mnuHelpMe->addAction(tr("&Show Tumblepip Help..."));
  mnuShowWelcome = mnuHelpMe->addAction(tr("Show &Welcome Window"));
  mnuHelpMe->addSeparator();
  mnuCheckUpdates = mnuHelpMe->addAction(tr("Check for &Updates"));
  mnuAbout = mnuHelpMe->addAction(tr("&About Tumblepip..."));

  // The names match the member names; a new entry needs its line here to be found by name.
  setObjectNames({{mnuGame, "mnuGame"},
                  {mnuHelpMe, "mnuHelpMe"},
                  {mnuNewGame, "mnuNewGame"},
                  {mnuOptions, "mnuOptions"},
                  {mnuCoach, "mnuCoach"},
                  {mnuStatistics, "mnuStatistics"},
                  {mnuHistory, "mnuHistory"},
                  {mnuExit, "mnuExit"},
                  {mnuHowToPlay, "mnuHowToPlay"},
                  {mnuGoHelp, "mnuGoHelp"},
                  {mnuShowWelcome, "mnuShowWelcome"},
                  {mnuCheckUpdates, "mnuCheckUpdates"},
                  {mnuAbout, "mnuAbout"}});
  describeMenus(*mnuGame, *mnuHelpMe);
  // Left and Right go from one menu to the other, as along a menu bar.
  mnuGame->installEventFilter(this);
  mnuHelpMe->installEventFilter(this);

  connect(mnuNewGame, &QAction::triggered, this, [this] { flow_.mnuNewGame_Click(); });
  // The options entry has no method of its own, so its trap is written in place.
  connect(mnuOptions, &QAction::triggered, this,
          [this] { trapped("frmMain.mnuOptions_Click", [&] { emit optionsRequested(); }); });
  connect(mnuCoach, &QAction::triggered, this, &MainMenus::coachToggled);
  connect(mnuStatistics, &QAction::triggered, this, [this] { mnuStatistics_Click(); });
  connect(mnuHistory, &QAction::triggered, this, [this] { mnuHistory_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuHowToPlay, &QAction::triggered, this, [this] { mnuHowToPlay_Click(); });
  connect(mnuGoHelp, &QAction::triggered, this, [this] { mnuGoHelp_Click(); });
  connect(mnuShowWelcome, &QAction::triggered, this, [this] { mnuShowWelcome_Click(); });
  connect(mnuCheckUpdates, &QAction::triggered, this, [this] { mnuCheckUpdates_Click(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
  connect(&board_, &BoardView::gameMenuClicked, this, [this] { lblMnuGame_Click(); });
  connect(&board_, &BoardView::helpMenuClicked, this, [this] { lblMnuHelp_Click(); });
}

namespace {
// Opened by a key, a menu has its first entry chosen, so the arrows and Enter go on from there.
void chooseFirst(QMenu& menu) {
  // An empty menu has no first action, and constFirst must not be called on an empty list.
  if (!menu.actions().isEmpty()) menu.setActiveAction(menu.actions().constFirst());
}
}  // namespace

// Handles Left and Right for both menus. With only two of them, either key leads to the other one,
// so the direction makes no difference.
bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == mnuGame || watched == mnuHelpMe)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      QMenu* other = watched == mnuGame ? mnuHelpMe : mnuGame;
      // The open menu closes before the other pops up, so the two are not on screen together.
      static_cast<QMenu*>(watched)->close();
      other->popup(other == mnuGame ? board_.belowGameLabel() : board_.belowHelpLabel());
      chooseFirst(*other);
      // The key is used up here; otherwise the closed menu would go on to handle the arrow itself.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MainMenus::lblMnuGame_Click() {
  trapped("frmMain.lblMnuGame_Click", [&] { mnuGame->popup(board_.belowGameLabel()); });
}

void MainMenus::lblMnuHelp_Click() {
  trapped("frmMain.lblMnuHelp_Click", [&] { mnuHelpMe->popup(board_.belowHelpLabel()); });
}

void MainMenus::openGameMenuByKey() {
  // Only the keyboard route asks this; a click on a label goes straight to lblMnuGame_Click.
  if (!board_.windowControlsEnabled()) return;
  lblMnuGame_Click();
  // popup returns at once, without waiting for a choice, so the first entry can be chosen while
  // the menu is up.
  chooseFirst(*mnuGame);
}

void MainMenus::openHelpMenuByKey() {
  if (!board_.windowControlsEnabled()) return;
  lblMnuHelp_Click();
  chooseFirst(*mnuHelpMe);
}

// setChecked does not emit triggered, so setting the tick from here cannot send coachToggled round
// again.
void MainMenus::setCoachChecked(bool shown) { mnuCoach->setChecked(shown); }

void MainMenus::mnuExit_Click() {
  // Closing goes through the window's close event, which can still refuse, so the program does not
  // necessarily end here.
  trapped("frmMain.mnuExit_Click", [&] { window_.close(); });
}

void MainMenus::mnuStatistics_Click() {
  // Slots connected directly run inside the emit, and so inside this trap as well.
  trapped("frmMain.mnuStatistics_Click", [&] { emit statisticsRequested(); });
}

void MainMenus::mnuHistory_Click() {
  trapped("frmMain.mnuHistory_Click", [&] { emit historyRequested(); });
}

void MainMenus::mnuCheckUpdates_Click() {
  trapped("frmMain.mnuCheckUpdates_Click", [&] { updates_.CheckForUpgrade(); });
}

void MainMenus::mnuHowToPlay_Click() {
  trapped("frmMain.mnuHowToPlay_Click", [&] { help_.HtmlHelp(&window_, help::PlayingFarkle); });
}

void MainMenus::mnuGoHelp_Click() {
  trapped("frmMain.mnuGoHelp_Click", [&] { help_.HtmlHelp(&window_, help::Overview); });
}

void MainMenus::mnuShowWelcome_Click() {
  trapped("frmMain.mnuShowWelcome_Click", [&] { emit welcomeRequested(); });
}

void MainMenus::mnuAbout_Click() {
  trapped("frmMain.mnuAbout_Click", [&] {
    // The credits window follows only when the about window returns 1; any other result ends here.
    if (pipcore().ShowAboutWindow(versionText_) == 1) pipcore().ShowCreditsWindow();
  });
}

}  // namespace tp
