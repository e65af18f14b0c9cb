/*
 * Turns the statistics' records into table cells and texts. Both models hold a copy of their rows,
 * replaced as a whole by setRows(), and answer data() by role: first alignment, then either the
 * plain number for kFigureRole or a text made by the functions in `shown`. Those functions format
 * by the default QLocale and take their wording from the translations. The column enums in the
 * header tie data() and headerData() together, so a new column needs a case in both.
 */
#include "shell/statistics/statistics_models.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <utility>

#include "players/style_names.h"

namespace tp {

namespace {

// Gives a whole number without the sign, which the callers' translated patterns add: 0.524 becomes
// "52".
QString percent(double rate) { return QLocale().toString(rate * 100, 'f', 0); }

QString noFigure() { return QStringLiteral("\u2013"); }
// Said in place of the dash, which a screen reader may pass over or read as a mark.
QString noFigureSaid() { return PlayerFiguresModel::tr("none"); }

// The number's role is settled first, so that a missing figure gives an invalid QVariant there and
// not the dash. For the other roles a missing figure is the word "none" for accessibility and the
// dash elsewhere.
QVariant optionalFigure(const std::optional<int32_t>& figure, int role) {
  if (role == kFigureRole) return figure ? QVariant(static_cast<qlonglong>(*figure)) : QVariant();
  if (!figure) return role == Qt::AccessibleTextRole ? noFigureSaid() : noFigure();
  return shown::count(*figure);
}

}  // namespace

// Only a person's own name is shown as stored; the other kinds are translated. The computer case
// leaves the switch for the return at the end, which looks up the style's name in the
// "ComputerStyle" context.
QString shownPlayerName(const history::Player& player) {
  switch (player.kind) {
    case history::Player::Kind::Person: return QString::fromStdString(player.name);
    case history::Player::Kind::People: return PlayerFiguresModel::tr("All people");
    case history::Player::Kind::Computer: break;
  }
  return PlayerFiguresModel::tr("%1 (computer)")
      .arg(QCoreApplication::translate("ComputerStyle", styleName(static_cast<ComputerStyle>(player.style)).c_str()));
}

// 0 stands for people; any other value is taken as the number of a ComputerStyle.
QString shownOpponentName(uint8_t opponent) {
  if (opponent == 0) return AgainstModel::tr("People");
  return QCoreApplication::translate("ComputerStyle", styleName(static_cast<ComputerStyle>(opponent)).c_str());
}

namespace shown {

QString count(int64_t value) { return QLocale().toString(static_cast<qlonglong>(value)); }

// The three figures are rounded one by one: 0.524 with 0.476 and 0.561 gives "52 % (48–56 %)".
QString rate(const Estimate& rate) {
  //: A rate with its 95 % interval: "52 % (48–56 %)".
  return PlayerFiguresModel::tr("%1 % (%2\u2013%3 %)").arg(percent(rate.value), percent(rate.low), percent(rate.high));
}

// Unlike rate(), the values are not scaled: 311.6 shows as 312.
QString mean(const Estimate& mean) {
  const QLocale locale;
  //: A mean with its 95 % interval: "312 (305–320)".
  return PlayerFiguresModel::tr("%1 (%2\u2013%3)")
      .arg(locale.toString(mean.value, 'f', 0), locale.toString(mean.low, 'f', 0), locale.toString(mean.high, 'f', 0));
}

// Time is rounded to the nearest minute, halves upwards: 90000 ms gives 2 min, and less than 30000
// ms gives 0. Rounds and minutes are translated apart because each text can take its plural form
// from one %n only.
QString longestGame(int32_t rounds, int64_t milliseconds) {
  const auto minutes = static_cast<int>(std::llround(static_cast<double>(milliseconds) / 60000.0));
  return PlayerFiguresModel::tr("%n rounds", nullptr, rounds) + QStringLiteral(", ") +
         PlayerFiguresModel::tr("%n min", nullptr, minutes);
}

}  // namespace shown

// The reset makes attached views drop their indexes, current row and selection, so a caller that
// wants to keep the choice must note it first and set it again.
void PlayerFiguresModel::setRows(std::vector<history::PlayerStatistics> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int PlayerFiguresModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has no rows; Qt expects this of table models.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlayerFiguresModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The tooltip repeats the cell's text. Accessible text differs from it only where optionalFigure()
// finds no figure.
QVariant PlayerFiguresModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole)
    return index.column() == Player ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // Other roles get an invalid QVariant, which leaves fonts, colours and the like to the view's
  // defaults.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != kFigureRole && role != Qt::ToolTipRole)
    return {};
  const history::PlayerStatistics& r = rows_[static_cast<size_t>(index.row())];
  const bool figure = role == kFigureRole;
  switch (index.column()) {
    // A name has no number, so the figure is invalid here.
    case Player: return figure ? QVariant() : shownPlayerName(r.player);
    case Games: return figure ? QVariant(static_cast<qlonglong>(r.games)) : shown::count(r.games);
    case Wins: return figure ? QVariant(static_cast<qlonglong>(r.wins)) : shown::count(r.wins);
    case WinRate: return figure ? QVariant(r.winRate.value) : shown::rate(r.winRate);
    case PointsPerTurn: return figure ? QVariant(r.pointsPerTurn.value) : shown::mean(r.pointsPerTurn);
    case PointsPerTurnOnBoard:
      return figure ? QVariant(r.pointsPerTurnOnBoard.value) : shown::mean(r.pointsPerTurnOnBoard);
    case FarkleRate: return figure ? QVariant(r.farkleRate.value) : shown::rate(r.farkleRate);
    case BestTurn: return figure ? QVariant(r.bestTurn) : shown::count(r.bestTurn);
    // Passes the role on, since a missing margin looks different for each; a player without a win
    // has none.
    case BiggestWinMargin: return optionalFigure(r.biggestWinMargin, role);
    case BiggestComeback: return optionalFigure(r.biggestComeback, role);
    case HotDicePerGame: return figure ? QVariant(r.hotDicePerGame) : QLocale().toString(r.hotDicePerGame, 'f', 2);
    case LongestGame:
      // The number is the rounds alone; the time appears only in the text.
      return figure ? QVariant(r.longestGameRounds)
                    : shown::longestGame(r.longestGameRounds, r.longestGameMilliseconds);
    default: return {};
  }
}

// The line breaks in the titles keep the columns narrow, as their width follows the contents.
QVariant PlayerFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    switch (section) {
      case Player: return tr("Player");
      case Games: return tr("Games");
      case Wins: return tr("Won");
      case WinRate: return tr("Win rate");
      case PointsPerTurn: return tr("Points\nper turn");
      case PointsPerTurnOnBoard: return tr("On the\nboard");
      case FarkleRate: return tr("Farkle\nrate");
      case BestTurn: return tr("Best\nturn");
      case BiggestWinMargin: return tr("Biggest\nwin");
      case BiggestComeback: return tr("Biggest\ncomeback");
      case HotDicePerGame: return tr("Hot dice\nper game");
      case LongestGame: return tr("Longest\ngame");
      default: return {};
    }
  }
  if (role == Qt::ToolTipRole) {
    switch (section) {
      case WinRate: return tr("Games won, with the range the true rate lies in 19 times out of 20 (95 %)");
      case PointsPerTurn: return tr("Points banked per turn, a farkle counting 0, with its 95 % range");
      case PointsPerTurnOnBoard: return tr("Points banked per turn, counting only turns begun on the board");
      case FarkleRate: return tr("Turns that ended in a farkle, with its 95 % range");
      case BiggestWinMargin: return tr("The most points a game was won by");
      case BiggestComeback: return tr("The most points a won game was behind by");
      case HotDicePerGame: return tr("Times all six dice scored and were rolled again, per game");
      case LongestGame: return tr("The most rounds of a game, and its time");
      // Columns with a plain title, such as Games, have no tooltip.
      default: return {};
    }
  }
  return {};
}

// An empty list is valid and clears the table, as when no player is chosen.
void AgainstModel::setRows(std::vector<history::Against> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int AgainstModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AgainstModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant AgainstModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole)
    return index.column() == Opponent ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // No tooltip role here, unlike the players' table.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != kFigureRole) return {};
  const history::Against& a = rows_[static_cast<size_t>(index.row())];
  const bool figure = role == kFigureRole;
  switch (index.column()) {
    // Here the first column does have a number, the opponent's own: 0 for people, else the style.
    case Opponent: return figure ? QVariant(a.opponent) : shownOpponentName(a.opponent);
    case Games: return figure ? QVariant(static_cast<qlonglong>(a.games)) : shown::count(a.games);
    case Wins: return figure ? QVariant(static_cast<qlonglong>(a.wins)) : shown::count(a.wins);
    case WinRate: return figure ? QVariant(a.winRate.value) : shown::rate(a.winRate);
    default: return {};
  }
}

QVariant AgainstModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // One check is enough, as these headers offer titles and no tooltips.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Opponent: return tr("Against");
    case Games: return tr("Games");
    case Wins: return tr("Won");
    case WinRate: return tr("Win rate");
    default: return {};
  }
}

}  // namespace tp
