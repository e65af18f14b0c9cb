#pragma once
// The Statistics window: every player's figures over the journal's finished
// games (people by name, computer players by style, all the people together)
// in a table, filtered by target, break-in and period; beside it the chosen
// player's games against each kind of opponent, the histogram of their banked
// turns and their win rate over time; and "Reset Statistics", which asks
// first and hides the games from the statistics (the history keeps them).
//
// It reads through the journal's connection: destroy it before the journal.

#include <QDialog>
#include <memory>
#include <optional>

#include "history/statistics.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tp {

class AgainstModel;
class PlayerFiguresModel;
class Prompts;

class FrmStatistics : public QDialog {
  Q_OBJECT
 public:
  // The periods count back from `clock` (tests give their own).
  FrmStatistics(QWidget* parent, journal::Journal& journal, Prompts& prompts,
                history::Clock clock = journal::millisecondsNow);
  ~FrmStatistics() override;

  // The filters as chosen now.
  history::Filter filter() const;
  // Reads every figure again for the filters and the chosen player.
  void refresh();
  void cmdReset_Click();

 private:
  void build();
  void showChosenPlayer();
  std::optional<history::Player> chosenPlayer() const;
  void choose(const std::optional<history::Player>& player);
  void showProblem(const QString& problem);

  Prompts& prompts_;
  std::unique_ptr<history::Statistics> statistics_;

  QComboBox* cboTarget = nullptr;
  QComboBox* cboBreakIn = nullptr;
  QComboBox* cboPeriod = nullptr;
  QLabel* lblShown = nullptr;
  QTableView* grdPlayers = nullptr;
  QTableView* grdAgainst = nullptr;
  QChartView* chtBankedTurns = nullptr;
  QChartView* chtWinRate = nullptr;
  QPushButton* cmdReset = nullptr;
  QPushButton* cmdClose = nullptr;
  PlayerFiguresModel* players_ = nullptr;
  AgainstModel* against_ = nullptr;
  QChart* bankedChart_ = nullptr;
  QChart* rateChart_ = nullptr;
};

}  // namespace tp
