/*
 * Builds the History dialog and keeps its log, chart and buttons in step with the game selected in
 * the list. A change of row runs showGame(), which loads the game and sets chosen_ and
 * chosenFinished_; the buttons and their handlers depend on these. Failures to read or export a
 * game are caught here and turned into text for the player. The dialog plays no replay itself: the
 * watch button stores a request and closes the window, and ask() hands that request to the caller.
 */
#include "shell/history/frm_history.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "diagnostics/trap.h"
#include "game/game_state.h"
#include "history/game_file.h"
#include "history/race_chart.h"
#include "shell/charts/race_chart_view.h"
#include "shell/history/game_list_model.h"
#include "shell/history/game_log_model.h"
#include "shell/object_names.h"
#include "shell/qt_text.h"
#include "shell/screen_fit.h"
#include "shell/window_look.h"

namespace tp {

namespace {
// A view of rows of one line each, of the same height: scrolling ten thousand
// rows never measures them.
void makeListView(QTableView& view) {
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setWordWrap(false);
  view.setAlternatingRowColors(true);
  view.setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it
  view.verticalHeader()->setVisible(false);
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One height for all rows, taken from the font plus 6 pixels: a 14-pixel font gives rows of 20.
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
  view.horizontalHeader()->setHighlightSections(false);
  view.horizontalHeader()->setStretchLastSection(true);
}

// Sets widths from the first column on, in average characters plus 16 pixels: 18 characters of 7
// pixels make 142. The view needs its model first, because its header has no sections until then.
void setColumnWidths(QTableView& view, std::initializer_list<int> charWidths) {
  const int unit = view.fontMetrics().averageCharWidth();
  int column = 0;
  for (const int chars : charWidths) view.setColumnWidth(column++, chars * unit + 16);
}

QString savedName(const history::GameLog& log) {
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(log.startedAt);
  // Hours and minutes are joined without a colon, which Windows does not allow in file names.
  // Games started within the same minute get the same suggested name.
  return QStringLiteral("tumblepip-game-%1.json").arg(at.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}
}  // namespace

FrmHistory::FrmHistory(QWidget& owner, journal::Journal& journal, Prompts& prompts, int32_t speed)
    : QDialog(&owner), journal_(journal), prompts_(prompts), speed_(speed) {
  // Kept as a replaceable function, so setSavePathAsker() can supply a path without opening a file
  // dialog.
  askSavePath_ = [](QWidget& over, const QString& suggested) {
    return QFileDialog::getSaveFileName(&over, tr("Export Game"), suggested, tr("Game files (*.json)"));
  };
  build();
}

// Defined here because the header only forward-declares GameListModel, and the unique_ptr needs
// the complete type to delete it.
FrmHistory::~FrmHistory() = default;

void FrmHistory::build() {
  setWindowTitle(tr("Tumblepip - History"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setModal(true);
  fillWithWindowBlue(*this);
  setFont(verdanaAtDesignSize(9));
  resize(sizeInside({1040, 700}, screenArea(*parentWidget())));

  lblGames = new QLabel(tr("&Games, newest first:"), this);
  lstGames = new QTableView(this);
  makeListView(*lstGames);
  lblNoGames = new QLabel(tr("No game has ended yet. Every game you finish or leave is kept here."), this);
  lblNoGames->setWordWrap(true);
  lblLog = new QLabel(tr("Turn-by-turn &log:"), this);
  lstLog = new QTableView(this);
  makeListView(*lstLog);
  lstLog->setAlternatingRowColors(true);
  logModel_ = new GameLogModel(this);
  lstLog->setModel(logModel_);
  lblChart = new QLabel(tr("&Race chart:"), this);
  chtRace = new RaceChartView(this);
  lblSpeed = new QLabel(tr("Replay &speed:"), this);
  cboSpeed = new QComboBox(this);
  cboSpeed->addItems({tr("Normal"), tr("Fast"), tr("Ridiculous")});
  // An entry's position doubles as the speed number that cmdReplay_Click() sends back, so the
  // order of the entries matters. Values outside the range are pulled in: -1 selects Normal, 7
  // selects Ridiculous.
  cboSpeed->setCurrentIndex(std::clamp(speed_, 0, 2));
  cmdReplay = new QPushButton(tr("&Watch on the Board"), this);
  cmdExport = new QPushButton(tr("&Export..."), this);
  cmdClose = new QPushButton(tr("Close"), this);
  // Enter closes the window unless another button has the focus.
  cmdClose->setDefault(true);

  // Buddies make each label's Alt key move the focus to the control it names, since a label takes
  // no focus itself.
  lblGames->setBuddy(lstGames);
  lblLog->setBuddy(lstLog);
  lblChart->setBuddy(chtRace);
  lblSpeed->setBuddy(cboSpeed);
  lstGames->setAccessibleName(tr("Games"));
  lstLog->setAccessibleName(tr("Turn-by-turn log"));
  chtRace->setAccessibleName(tr("Race chart"));
  cboSpeed->setAccessibleName(tr("Replay speed"));

  // Reading the journal may throw. The window still opens then, with the reason in place of the
  // empty-list text; games_ or logs_ can stay null, so later code tests them before use.
  try {
    // Owned twice, by the unique_ptr and by the Qt parent. The member is destroyed before the
    // QObject base and takes itself off the parent's child list, so it is deleted once.
    games_ = std::make_unique<GameListModel>(journal_, this);
    logs_ = std::make_unique<history::GameLogs>(journal_);
  } catch (const std::exception& e) {
    lblNoGames->setText(tr("The games cannot be read from the journal: %1").arg(qs(e.what())));
  }
  if (games_) {
    lstGames->setModel(games_.get());
    setColumnWidths(*lstGames, {18, 30, 7, 24, 14, 7});
    // Undoes the stretch set by makeListView(), so the spare width goes to the player names
    // instead of the last column. Setting the mode of a single section works only once the model
    // has given the header its sections.
    lstGames->horizontalHeader()->setStretchLastSection(false);
    lstGames->horizontalHeader()->setSectionResizeMode(GameListModel::Players, QHeaderView::Stretch);
  }
  // A game has a few dozen turns: its log's rows may wrap and take the height they need.
  setColumnWidths(*lstLog, {4, 10, 32, 13});
  lstLog->setWordWrap(true);
  // Replaces the fixed row height from makeListView(). Measuring rows is affordable for one game's
  // turns, but would not be for the list of games.
  lstLog->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Wrapped rows can be tall; scrolling by whole rows would make them jump.
  lstLog->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  for (QLabel* label : {lblGames, lblNoGames, lblLog, lblChart, lblSpeed}) setTextColour(label, colour::kYellow);

  auto* listPart = new QWidget(this);
  auto* listLayout = new QVBoxLayout(listPart);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(lblGames);
  listLayout->addWidget(lstGames, 1);
  listLayout->addWidget(lblNoGames);
  auto* logPart = new QWidget(this);
  auto* logLayout = new QVBoxLayout(logPart);
  logLayout->setContentsMargins(0, 0, 0, 0);
  logLayout->addWidget(lblLog);
  logLayout->addWidget(lstLog, 1);
  auto* chartPart = new QWidget(this);
  auto* chartLayout = new QVBoxLayout(chartPart);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(lblChart);
  chartLayout->addWidget(chtRace, 1);

  auto* lower = new QSplitter(Qt::Horizontal, this);
  lower->addWidget(logPart);
  lower->addWidget(chartPart);
  lower->setSizes({600, 420});
  auto* upperAndLower = new QSplitter(Qt::Vertical, this);
  upperAndLower->addWidget(listPart);
  upperAndLower->addWidget(lower);
  upperAndLower->setStretchFactor(0, 2);
  upperAndLower->setStretchFactor(1, 3);
  upperAndLower->setChildrenCollapsible(false);
  lower->setChildrenCollapsible(false);
  // Handle 1 lies between the two widgets; handle 0, before the first one, is hidden by Qt.
  upperAndLower->handle(1)->setAccessibleName(tr("Divider between the games and the chosen game"));
  lower->handle(1)->setAccessibleName(tr("Divider between the log and the race chart"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblSpeed);
  buttons->addWidget(cboSpeed);
  buttons->addWidget(cmdReplay);
  buttons->addWidget(cmdExport);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(upperAndLower, 1);
  layout->addLayout(buttons);

  setTabOrder(lstGames, lstLog);
  setTabOrder(lstLog, chtRace);
  setTabOrder(chtRace, cboSpeed);
  setTabOrder(cboSpeed, cmdReplay);
  setTabOrder(cmdReplay, cmdExport);
  setTabOrder(cmdExport, cmdClose);

  setObjectNames({{lblGames, "lblGames"},
                  {lstGames, "lstGames"},
                  {lblNoGames, "lblNoGames"},
                  {lblLog, "lblLog"},
                  {lstLog, "lstLog"},
                  {lblChart, "lblChart"},
                  {chtRace, "chtRace"},
                  {lblSpeed, "lblSpeed"},
                  {cboSpeed, "cboSpeed"},
                  {cmdReplay, "cmdReplay"},
                  {cmdExport, "cmdExport"},
                  {cmdClose, "cmdClose"}});

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdReplay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
  connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  const bool any = games_ && games_->rowCount() > 0;
  lblNoGames->setVisible(!any);
  // The selection model comes with setModel(), so there is none to connect to without games_.
  // Giving the list another model later would replace it and lose this connection.
  if (games_) {
    connect(lstGames->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showGame(current.row()); });
  }
  // Done after the connection, so that selecting the first row loads its game through showGame().
  // With no row to select no signal comes, and showGame(-1) sets the empty state directly.
  if (any) {
    lstGames->setCurrentIndex(games_->index(0, 0));
  } else {
    showGame(-1);
  }
}

void FrmHistory::setReplayAllowed(bool allowed) {
  replayAllowed_ = allowed;
  const QString why = allowed ? QString() : tr("A game is being played on the board: watch a game once it is over.");
  cmdReplay->setToolTip(why);
  cmdReplay->setAccessibleDescription(why);
  // Both conditions must hold, and either can change on its own, so showGame() applies the same
  // test when the selection changes.
  cmdReplay->setEnabled(chosenFinished_ && replayAllowed_);
  cboSpeed->setEnabled(chosenFinished_ && replayAllowed_);
}

// Uses rowOf()'s default range, the newest 100 rows. When the game is not found there, the current
// selection stays as it was.
bool FrmHistory::choose(int64_t id) {
  if (!games_) return false;
  const std::optional<int> row = games_->rowOf(id);
  if (!row) return false;
  lstGames->setCurrentIndex(games_->index(*row, 0));
  lstGames->scrollTo(games_->index(*row, 0));
  return true;
}

// Row -1 or an unreadable row gives no game, which clears the log and chart and turns the buttons
// off.
void FrmHistory::showGame(int row) {
  const history::ListedGame* game = games_ ? games_->gameAt(row) : nullptr;
  chosen_.reset();
  chosenFinished_ = false;
  history::GameLog log;
  if (game && logs_) {
    try {
      log = logs_->log(game->id);
      // Set after the log has loaded. If that throws, chosen_ stays empty and an empty log
      // replaces the previous game's, so the window does not show one game while acting on
      // another.
      chosen_ = game->id;
      chosenFinished_ = game->status == journal::GameStatus::Finished;
    } catch (const std::exception& e) {
      tellProblem(tr("This game cannot be read from the journal: %1").arg(qs(e.what())));
    }
  }
  // Must come before the move in the next line, which leaves log without its turns.
  chtRace->setRace(chosen_ ? history::raceOf(log) : history::RaceChart{});
  logModel_->setLog(std::move(log));
  cmdReplay->setEnabled(chosenFinished_ && replayAllowed_);
  // An abandoned game can be exported too; only watching requires a finished one.
  cmdExport->setEnabled(chosen_.has_value());
  cboSpeed->setEnabled(chosenFinished_ && replayAllowed_);
}

void FrmHistory::cmdReplay_Click() {
  trapped("frmHistory.cmdReplay_Click", [&] {
    if (!chosen_ || !chosenFinished_ || !replayAllowed_) return;
    replay_ = ReplayRequest{*chosen_, cboSpeed->currentIndex()};
    // Ends exec() inside ask(), which then returns the request stored above.
    accept();
  });
}

void FrmHistory::cmdExport_Click() {
  trapped("frmHistory.cmdExport_Click", [&] {
    if (!chosen_) return;
    // showGame() sets the log and chosen_ together, so the name comes from the chosen game's start
    // time.
    const QString suggested = QDir::home().filePath(savedName(logModel_->log()));
    const QString path = askSavePath_(*this, suggested);
    // An empty path means the player cancelled.
    if (!path.isEmpty()) exportChosen(path);
  });
}

bool FrmHistory::exportChosen(const QString& path) {
  if (!chosen_) return false;
  try {
    // Loads the full record afresh from the journal; the log on screen is not what gets written.
    history::saveGameFile(journal_.load(*chosen_), path.toStdString());
    return true;
  } catch (const std::exception& e) {
    // Both values go into one arg() call, so a "%2" inside the path is not taken for a
    // placeholder.
    tellProblem(tr("The game could not be exported to %1: %2").arg(path, qs(e.what())));
    return false;
  }
}

void FrmHistory::tellProblem(const QString& text) {
  prompts_.messageBox(text.toStdString(), MsgButtons::Ok, MsgIcon::Exclamation, windowTitle().toStdString());
}

std::optional<FrmHistory::ReplayRequest> FrmHistory::ask() {
  // Forgets the request of an earlier call, so closing the window without asking for a replay
  // returns nothing.
  replay_.reset();
  exec();
  return replay_;
}

}  // namespace tp
