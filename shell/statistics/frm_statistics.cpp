/*
 * Builds a modal dialog of figures per player from the game journal and keeps its two tables, two
 * charts and notice in step with the filters. A changed filter or a confirmed reset leads to
 * refresh(), which reads the rows, hands them to the players' model and picks one through
 * choose(). A picked row leads to showChosenPlayer(), which fills the second table and the charts.
 * The current row of grdPlayers is the only record of who is chosen and directly indexes the
 * model's rows, so view and rows must keep the same order. Journal errors end as text in lblShown.
 */
#include "shell/statistics/frm_statistics.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "diagnostics/trap.h"
#include "platform/prompts.h"
#include "shell/charts/chart_style.h"
#include "shell/object_names.h"
#include "shell/screen_fit.h"
#include "shell/statistics/statistics_charts.h"
#include "shell/statistics/statistics_models.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// The window's size as designed, in logical pixels; smaller on a small screen.
constexpr QSize kDesignSize{1520, 760};

// Each item carries its filter value as item data, and an invalid QVariant stands for "no
// restriction". Qt makes the first item added the current one, so the unrestricted choice has to
// come first in the list.
QComboBox* filterBox(QWidget* parent, std::initializer_list<std::pair<QString, QVariant>> items) {
  auto* box = new QComboBox(parent);
  for (const auto& [text, value] : items) box->addItem(text, value);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

QLabel* yellowLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  setTextColour(label, colour::kYellow);
  return label;
}

QTableView* tableView(QWidget* parent, QAbstractItemModel* model) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of walking through the cells; the tab order
  // set in build() relies on this.
  view->setTabKeyNavigation(false);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return view;
}

// Hands the new chart back through `chart` as well, because the caller fills it later. The view
// takes ownership of it, so the caller's pointer is good only as long as the view lives.
QChartView* chartView(QWidget* parent, QChart*& chart, const QString& name) {
  chart = new QChart;
  charts::applyLook(*chart);
  auto* view = new QChartView(chart, parent);
  charts::setUpView(*view, name);
  view->setMinimumSize(380, 240);
  return view;
}

}  // namespace

// `prompts` is kept as a reference and must outlive the dialog. The order in the body matters:
// build() makes the widgets and models that refresh() reads and fills.
FrmStatistics::FrmStatistics(QWidget* parent, journal::Journal& journal, Prompts& prompts, history::Clock clock)
    : QDialog(parent),
      prompts_(prompts),
      statistics_(std::make_unique<history::Statistics>(journal, std::move(clock))) {
  setWindowTitle(tr("Tumblepip - Statistics"));
  // Set before the dialog is first shown, since changing the flags of a visible widget hides it.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setModal(true);
  fillWithWindowBlue(*this);
  setFont(verdanaAtDesignSize(9));
  build();
  resize(sizeInside(kDesignSize, screenArea(parent != nullptr ? *parent : *this)));
  refresh();
}

FrmStatistics::~FrmStatistics() = default;

void FrmStatistics::build() {
  cboTarget = filterBox(
      this, {{tr("Every target"), QVariant()}, {QLocale().toString(5000), 5000}, {QLocale().toString(10000), 10000}});
  cboBreakIn = filterBox(
      this, {{tr("Every break-in"), QVariant()}, {QLocale().toString(500), 500}, {QLocale().toString(1000), 1000}});
  cboPeriod = filterBox(this, {{tr("All time"), static_cast<int>(history::Period::AllTime)},
                               {tr("This year"), static_cast<int>(history::Period::ThisYear)},
                               {tr("Last 30 days"), static_cast<int>(history::Period::Last30Days)}});
  auto* lblTarget = yellowLabel(tr("&Target:"), this);
  auto* lblBreakIn = yellowLabel(tr("&Break-in:"), this);
  auto* lblPeriod = yellowLabel(tr("P&eriod:"), this);
  // A screen reader names each box by its caption, not by the choice it shows.
  for (const auto& [label, box] : {std::pair{lblTarget, cboTarget}, {lblBreakIn, cboBreakIn}, {lblPeriod, cboPeriod}}) {
    label->setBuddy(box);
    // The mnemonic sign and the colon are stripped: "P&eriod:" is announced as "Period".
    box->setAccessibleName(QString(label->text()).remove('&').remove(':'));
  }
  lblShown = yellowLabel(QString(), this);
  lblShown->setWordWrap(true);

  players_ = new PlayerFiguresModel(this);
  against_ = new AgainstModel(this);
  grdPlayers = tableView(this, players_);
  grdPlayers->setAccessibleName(tr("Statistics of every player"));
  grdAgainst = tableView(this, against_);
  grdAgainst->setAccessibleName(tr("Games of the chosen player against each kind of opponent"));
  grdAgainst->setMaximumHeight(200);
  auto* lblPlayers = yellowLabel(tr("&Players:"), this);
  lblPlayers->setBuddy(grdPlayers);
  auto* lblAgainst = yellowLabel(tr("&Against each opponent:"), this);
  lblAgainst->setBuddy(grdAgainst);

  chtBankedTurns = chartView(this, bankedChart_, tr("Histogram of banked turns"));
  chtWinRate = chartView(this, rateChart_, tr("Win rate over time"));

  cmdReset = new QPushButton(tr("&Reset Statistics..."), this);
  // Push buttons in a dialog are auto-default unless told otherwise. With this off, Enter goes to
  // Close, the default button, and does not start a reset.
  cmdReset->setAutoDefault(false);
  cmdClose = new QPushButton(tr("Close"), this);
  cmdClose->setDefault(true);

  setObjectNames({{cboTarget, "cboTarget"},
                  {cboBreakIn, "cboBreakIn"},
                  {cboPeriod, "cboPeriod"},
                  {lblShown, "lblShown"},
                  {grdPlayers, "grdPlayers"},
                  {grdAgainst, "grdAgainst"},
                  {chtBankedTurns, "chtBankedTurns"},
                  {chtWinRate, "chtWinRate"},
                  {cmdReset, "cmdReset"},
                  {cmdClose, "cmdClose"}});

  auto* filters = new QHBoxLayout;
  for (const auto& [label, box] : {std::pair{lblTarget, cboTarget}, {lblBreakIn, cboBreakIn}, {lblPeriod, cboPeriod}}) {
    filters->addWidget(label);
    filters->addWidget(box);
    filters->addSpacing(12);
  }
  filters->addStretch();

  auto* tables = new QWidget(this);
  auto* tablesLayout = new QVBoxLayout(tables);
  tablesLayout->setContentsMargins(0, 0, 0, 0);
  tablesLayout->addWidget(lblPlayers);
  tablesLayout->addWidget(grdPlayers, 3);
  tablesLayout->addWidget(lblAgainst);
  tablesLayout->addWidget(grdAgainst, 1);
  auto* chartsPane = new QWidget(this);
  auto* chartsLayout = new QVBoxLayout(chartsPane);
  chartsLayout->setContentsMargins(0, 0, 0, 0);
  chartsLayout->addWidget(chtBankedTurns);
  chartsLayout->addWidget(chtWinRate);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(tables);
  split->addWidget(chartsPane);
  // Width gained by enlarging the window is shared 3 to 2; the starting sizes below add up to
  // 1520, the design width.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setChildrenCollapsible(false);
  split->setSizes({1100, 420});
  // Handle 1 is the one between the two panes; Qt keeps handle 0, left of the first pane, hidden.
  split->handle(1)->setAccessibleName(tr("Divider between the table and the charts"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdReset);
  buttons->addStretch();
  buttons->addWidget(cmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(lblShown);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);

  // Each call places its second widget right after its first, so the chain has to run from front
  // to back.
  setTabOrder(cboTarget, cboBreakIn);
  setTabOrder(cboBreakIn, cboPeriod);
  setTabOrder(cboPeriod, grdPlayers);
  setTabOrder(grdPlayers, grdAgainst);
  setTabOrder(grdAgainst, chtBankedTurns);
  setTabOrder(chtBankedTurns, chtWinRate);
  setTabOrder(chtWinRate, cmdReset);
  setTabOrder(cmdReset, cmdClose);

  // Connected only now, after the boxes are filled: adding the first item already changes the
  // current index and would call refresh() on a half-built window.
  for (QComboBox* box : {cboTarget, cboBreakIn, cboPeriod})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  // The selection model came into being with setModel() in tableView(). Giving the view another
  // model would replace it and leave this connection on the old one.
  connect(grdPlayers->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showChosenPlayer(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Target and break-in stay unset when their item has no data, which means no restriction: "Every
// target" leaves chosen.target empty, while the second item sets it to 5000. The period always has
// a value, as "All time" is a period too.
history::Filter FrmStatistics::filter() const {
  history::Filter chosen;
  if (const QVariant target = cboTarget->currentData(); target.isValid()) chosen.target = target.toInt();
  if (const QVariant breakIn = cboBreakIn->currentData(); breakIn.isValid()) chosen.breakIn = breakIn.toInt();
  chosen.period = static_cast<history::Period>(cboPeriod->currentData().toInt());
  return chosen;
}

std::optional<history::Player> FrmStatistics::chosenPlayer() const {
  const int row = grdPlayers->currentIndex().row();
  // The row is -1 when the table has no current index, as after a model reset.
  if (row < 0 || row >= players_->rowCount()) return std::nullopt;
  // Returned as a copy, so refresh() can hold on to the player while the rows it came from are
  // replaced.
  return players_->rows()[static_cast<size_t>(row)].player;
}

// Makes a row current by player rather than by number, since a new filter can move or drop rows.
// If the player wanted is gone, at() gives -1 and the row of all people is tried, then row 0. With
// an empty table the row stays -1 and no selection is made.
void FrmStatistics::choose(const std::optional<history::Player>& player) {
  const auto& rows = players_->rows();
  const auto at = [&](const history::Player& wanted) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.player == wanted; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
  };
  // The player chosen before, else all the people together, else the first row.
  int row = player ? at(*player) : -1;
  if (row < 0) row = at(history::Player::people());
  if (row < 0 && !rows.empty()) row = 0;
  if (row >= 0)
    grdPlayers->selectionModel()->setCurrentIndex(players_->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Called directly because refresh() has the selection model's signals blocked, and because
  // setting the row that is already current would emit nothing. It also empties the details when
  // no row is left.
  showChosenPlayer();
}

void FrmStatistics::refresh() {
  trapped("frmStatistics.refresh", [&] {
    // Taken before setRows(), whose model reset clears the current row.
    const std::optional<history::Player> before = chosenPlayer();
    try {
      const history::Filter chosen = filter();
      // Read before anything on screen changes: if this throws, the table keeps its former rows
      // and only the notice changes.
      std::vector<history::PlayerStatistics> rows = statistics_->players(chosen);
      // Holds back currentRowChanged until the end of the try block, so the details are read once,
      // by choose(), and not again by the connected slot.
      const QSignalBlocker quiet(grdPlayers->selectionModel());
      players_->setRows(std::move(rows));
      if (players_->rowCount() == 0) {
        // Tells an empty result from an empty journal: with target 5000 and no rows the filters
        // are named as the cause, with no filter set the text says that no games are finished yet.
        const bool filtered = chosen.target || chosen.breakIn || chosen.period != history::Period::AllTime;
        lblShown->setText(filtered
                              ? tr("No finished game matches these filters.")
                              : tr("No finished games yet: the statistics fill in as games are played to the end."));
      } else {
        lblShown->clear();
      }
      // Hidden when empty, so the layout gives it no space.
      lblShown->setVisible(!lblShown->text().isEmpty());
      cmdReset->setEnabled(players_->rowCount() > 0);
      // Comes after the notice is settled: a read that fails while the details are filled writes
      // its message to the same label, and clearing it later would wipe that out.
      choose(before);
    } catch (const journal::JournalError& problem) {
      showProblem(QString::fromStdString(problem.what()));
    }
  });
}

void FrmStatistics::showChosenPlayer() {
  trapped("frmStatistics.showChosenPlayer", [&] {
    const std::optional<history::Player> player = chosenPlayer();
    const auto& rows = players_->rows();
    try {
      // Without a player everything is emptied, so no figures of an earlier choice stay on screen;
      // the empty name gives the charts their general titles.
      if (!player) {
        against_->setRows({});
        showBankedTurns(*bankedChart_, {}, QString());
        showWinRateOverTime(*rateChart_, {}, history::Step::Month, QString());
      } else {
        // In range, since chosenPlayer() has just checked this same row.
        const auto row = static_cast<size_t>(grdPlayers->currentIndex().row());
        const QString name = shownPlayerName(*player);
        const history::Filter chosen = filter();
        against_->setRows(rows[row].against);
        // The bins are sized by the best turn under the current filters, so a narrower filter can
        // give finer bins.
        showBankedTurns(*bankedChart_, statistics_->bankedTurns(*player, chosen, binWidthFor(rows[row].bestTurn)),
                        name);
        // The same step goes into the query and the chart, so that the axis labels fit the spacing
        // of the points.
        const history::Step step = history::stepFor(chosen.period);
        showWinRateOverTime(*rateChart_, statistics_->winRateOverTime(*player, chosen, step), step, name);
      }
      charts::refreshDescription(*chtBankedTurns);
      charts::refreshDescription(*chtWinRate);
    } catch (const journal::JournalError& problem) {
      showProblem(QString::fromStdString(problem.what()));
    }
  });
}

// Shares the label with the notices for an empty table; the message stays until refresh() next
// reads the rows with success.
void FrmStatistics::showProblem(const QString& problem) {
  lblShown->setText(tr("The statistics could not be read from the game journal: %1").arg(problem));
  lblShown->setVisible(true);
}

void FrmStatistics::cmdReset_Click() {
  trapped("frmStatistics.cmdReset_Click", [&] {
    const MsgResult answer =
        prompts_.messageBox(tr("Reset the statistics? The games played so far will no longer count in them. "
                               "They stay in the game journal and in the history.")
                                .toStdString(),
                            MsgButtons::YesNo, MsgIcon::Question, tr("Reset Statistics?").toStdString());
    // Any answer but Yes, including a closed prompt, leaves the statistics as they are.
    if (answer != MsgResult::Yes) return;
    try {
      statistics_->reset();
    } catch (const journal::JournalError& problem) {
      showProblem(QString::fromStdString(problem.what()));
      // Leaves without refreshing, because a refresh that succeeds would replace the message just
      // shown.
      return;
    }
    refresh();
  });
}

}  // namespace tp
