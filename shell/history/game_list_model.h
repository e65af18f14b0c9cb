#pragma once
// The History window's list of games as a table model over the journal:
// every game that has ended, newest first, read a page at a time as the view
// scrolls, so ten thousand games cost what the screen shows.
//
//   GameListModel model(journal);      // the journal must outlive it
//   view->setModel(&model);
//   model.gameAt(row)->id              // for the log, the chart, a replay

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "history/game_list.h"

namespace tp {

class GameListModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Date, Players, Target, Scores, Winner, Length, ColumnCount };
  static constexpr int kPageRows = 100;

  // Reads the count at once; rows as they are asked for. JournalError when the journal cannot be read.
  explicit GameListModel(journal::Journal& journal, QObject* parent = nullptr);
  ~GameListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The game shown in `row` (none outside the list, or when its page cannot be read).
  const history::ListedGame* gameAt(int row) const;
  // The row of game `id`, when it is among the newest `searchRows`.
  std::optional<int> rowOf(int64_t id, int searchRows = kPageRows) const;
  // Reads the count again and forgets the pages read (a game has ended since).
  void refresh();

  // The texts of one game's row, as the view shows them.
  static QString dateText(const history::ListedGame& game);
  static QString playersText(const history::ListedGame& game);
  static QString scoresText(const history::ListedGame& game);
  static QString winnerText(const history::ListedGame& game);
  static QString lengthText(const history::ListedGame& game);

 private:
  const std::vector<history::ListedGame>* page(int pageIndex) const;

  std::unique_ptr<history::GameList> list_;
  int rows_ = 0;
  // Pages read so far; a few dozen at most are kept (the view reads only what it shows).
  mutable std::map<int, std::vector<history::ListedGame>> pages_;
  mutable std::vector<int> pageOrder_;
};

}  // namespace tp
