#pragma once
// The Statistics window's two tables as models: every player's figures, one
// row a player, and the chosen player's games against each kind of opponent.
// Each cell shows its figure in the player's language (Qt::DisplayRole), says
// it in words where a sign stands for it (Qt::AccessibleTextRole), and gives
// the figure itself as a number (kFigureRole) to sort by and to test.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "history/statistics.h"

namespace tp {

// The figure of a cell as a number: a count, a rate from 0 to 1, a mean; an
// invalid QVariant where there is none (no win, no margin).
inline constexpr int kFigureRole = Qt::UserRole + 1;

// "Ann", "Cautious (computer)", "All people".
QString shownPlayerName(const history::Player& player);
// The kind of opponent of a row of "Against": "People", "Cautious".
QString shownOpponentName(uint8_t opponent);

class PlayerFiguresModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column {
    Player,
    Games,
    Wins,
    WinRate,
    PointsPerTurn,
    PointsPerTurnOnBoard,
    FarkleRate,
    BestTurn,
    BiggestWinMargin,
    BiggestComeback,
    HotDicePerGame,
    LongestGame,
    ColumnCount
  };

  explicit PlayerFiguresModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setRows(std::vector<history::PlayerStatistics> rows);
  const std::vector<history::PlayerStatistics>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<history::PlayerStatistics> rows_;
};

class AgainstModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Opponent, Games, Wins, WinRate, ColumnCount };

  explicit AgainstModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void setRows(std::vector<history::Against> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<history::Against> rows_;
};

// The texts of the cells, shared by both tables and the charts' captions.
namespace shown {
QString count(int64_t value);
// "52 % (48–56 %)": a rate with its interval.
QString rate(const Estimate& rate);
// "312 (305–320)": a mean with its interval, in whole points.
QString mean(const Estimate& mean);
// "31 rounds, 42 min".
QString longestGame(int32_t rounds, int64_t milliseconds);
}  // namespace shown

}  // namespace tp
