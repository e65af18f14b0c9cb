#pragma once
// One game turn by turn as a table model: who played, each roll's faces and
// what was set aside from it, how the turn ended (banked or farkled), and
// every player's score after it.

#include <QAbstractTableModel>
#include <QStringList>

#include "history/game_log.h"

namespace tp {

class GameLogModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Turn, Player, Rolls, Result, Scores, ColumnCount };

  explicit GameLogModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The game shown; an empty log shows nothing.
  void setLog(history::GameLog log);
  const history::GameLog& log() const { return log_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // "rolled 1 3 4 5 5 6, set aside 1 5 5 for 200; rolled 2 4 6, farkle"
  QString rollsText(const history::LoggedTurn& turn) const;
  // "Banked 350", "Farkle, 200 lost", "Left unfinished"; "Banked 5 050, went out"
  static QString resultText(const history::LoggedTurn& turn);
  QString scoresText(const history::LoggedTurn& turn) const;

 private:
  QString seatName(uint8_t seat) const;

  history::GameLog log_;
};

}  // namespace tp
