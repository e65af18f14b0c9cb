/*
 * Supplies the table of games from pages of rows read on demand and held in a bounded cache.
 * data() asks gameAt() for a row, which finds its page through page(), and that reads from list_
 * on a miss. The row count is taken at construction and again in refresh(), not while scrolling.
 * Pointers handed out refer into the cache, so they hold until their page is dropped or refresh()
 * runs.
 */
#include "shell/history/game_list_model.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "shell/qt_text.h"

namespace tp {

namespace {
// With 100 rows to a page, at most 4,000 rows stay in memory.
constexpr size_t kPagesKept = 40;
}  // namespace

GameListModel::GameListModel(journal::Journal& journal, QObject* parent)
    : QAbstractTableModel(parent), list_(std::make_unique<history::GameList>(journal)) {
  // Limited before the cast, because Qt counts rows in int and the journal's count is 64-bit.
  rows_ = static_cast<int>(std::min<int64_t>(list_->count(), INT32_MAX));
}

GameListModel::~GameListModel() = default;

void GameListModel::refresh() {
  beginResetModel();
  pages_.clear();
  pageOrder_.clear();
  rows_ = static_cast<int>(std::min<int64_t>(list_->count(), INT32_MAX));
  endResetModel();
}

// A flat table: a valid parent is a cell, and cells have no children.
int GameListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

const std::vector<history::ListedGame>* GameListModel::page(int pageIndex) const {
  const auto found = pages_.find(pageIndex);
  if (found != pages_.end()) return &found->second;
  std::vector<history::ListedGame> rows;
  try {
    // Widened before multiplying, so the offset is computed in 64 bits: page 3 starts at row 300.
    rows = list_->page(static_cast<int64_t>(pageIndex) * kPageRows, kPageRows);
  } catch (const std::exception&) {
    // Nothing is cached on failure, so the next request for the page tries the journal again.
    return nullptr;  // the window says so when the game is chosen; the row stays blank
  }
  // Drops the page read longest ago, even if it was used since, because a hit does not change
  // pageOrder_. Both containers must hold the same page numbers.
  if (pages_.size() >= kPagesKept) {
    pages_.erase(pageOrder_.front());
    pageOrder_.erase(pageOrder_.begin());
  }
  pageOrder_.push_back(pageIndex);
  return &pages_.emplace(pageIndex, std::move(rows)).first->second;
}

const history::ListedGame* GameListModel::gameAt(int row) const {
  if (row < 0 || row >= rows_) return nullptr;
  // Row 257 is entry 57 of page 2. A page may come back shorter than expected, hence the size
  // check below.
  const std::vector<history::ListedGame>* rows = page(row / kPageRows);
  const auto at = static_cast<size_t>(row % kPageRows);
  if (!rows || at >= rows->size()) return nullptr;
  return &(*rows)[at];
}

// The default range stays within page 0. A wider search reads further pages and may push others
// out of the cache; rows that cannot be read are passed over.
std::optional<int> GameListModel::rowOf(int64_t id, int searchRows) const {
  for (int row = 0; row < std::min(rows_, searchRows); ++row) {
    const history::ListedGame* game = gameAt(row);
    if (game && game->id == id) return row;
  }
  return std::nullopt;
}

QString GameListModel::dateText(const history::ListedGame& game) {
  return QLocale().toString(QDateTime::fromMSecsSinceEpoch(game.startedAt), QLocale::ShortFormat);
}

QString GameListModel::playersText(const history::ListedGame& game) {
  QStringList names;
  for (const history::ListedSeat& seat : game.seats) names << qs(seat.name);
  return names.join(QStringLiteral(", "));
}

QString GameListModel::scoresText(const history::ListedGame& game) {
  QStringList scores;
  for (const history::ListedSeat& seat : game.seats) scores << QLocale().toString(seat.score);
  return scores.join(QStringLiteral(" \u00b7 "));
}

QString GameListModel::winnerText(const history::ListedGame& game) {
  // Tested first, so an abandoned game shows this even if a winner is recorded.
  if (game.status == journal::GameStatus::Abandoned) return tr("Abandoned");
  if (game.winner && *game.winner < game.seats.size()) return qs(game.seats[*game.winner].name);
  return {};
}

QString GameListModel::lengthText(const history::ListedGame& game) { return QLocale().toString(game.rounds); }

QVariant GameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Alignment does not depend on the game, so it is answered without reading a page.
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() == Target || index.column() == Length;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
  // Views ask for many other roles, such as fonts and colours; leaving here spares a journal read
  // for them.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole) return {};
  const history::ListedGame* game = gameAt(index.row());
  if (!game) return {};
  switch (index.column()) {
    case Date: return dateText(*game);
    case Players: return playersText(*game);
    case Target: return QLocale().toString(game->target);
    case Scores: return scoresText(*game);
    case Winner: return winnerText(*game);
    case Length: return lengthText(*game);
    default: return {};
  }
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case Date: return tr("Date");
    case Players: return tr("Players");
    case Target: return tr("Target");
    case Scores: return tr("Final scores");
    case Winner: return tr("Winner");
    case Length: return tr("Rounds");
    default: return {};
  }
}

}  // namespace tp
