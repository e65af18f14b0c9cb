/*
 * Presents one game's log as a table with a row for each turn. setLog() replaces the whole log,
 * and data() builds each cell's text from it on request, so no text is stored that could go stale.
 * Player names come from the game's setup, looked up by seat number. Numbers are written in the
 * player's locale.
 */
#include "shell/history/game_log_model.h"

#include <QLocale>

#include "shell/qt_text.h"

namespace tp {

namespace {
// "1 3 4 5 5 6": a die's faces, spaced.
QString facesText(const std::string& faces) {
  QString text;
  for (const char face : faces) {
    // The space goes before each face but the first: "155" becomes "1 5 5".
    if (!text.isEmpty()) text += QLatin1Char(' ');
    text += QLatin1Char(face);
  }
  return text;
}
}  // namespace

void GameLogModel::setLog(history::GameLog log) {
  // The reset brackets the swap, so views drop their old indexes instead of using them on the new
  // turns.
  beginResetModel();
  log_ = std::move(log);
  endResetModel();
}

int GameLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(log_.turns.size());
}

int GameLogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString GameLogModel::seatName(uint8_t seat) const {
  // A seat outside the setup gives an empty name instead of an out-of-range read.
  return seat < log_.setup.players.size() ? qs(log_.setup.players[seat].PlayerName) : QString();
}

// Joins the actions in recorded order. A turn holding none but the silent kinds at the end of the
// switch gives an empty text.
QString GameLogModel::rollsText(const history::LoggedTurn& turn) const {
  QStringList steps;
  for (const journal::RecordedAction& a : turn.actions) {
    switch (a.kind) {
      case journal::ActionKind::Roll: steps << tr("rolled %1").arg(facesText(a.faces)); break;
      case journal::ActionKind::SetAside:
        steps << tr("set aside %1 for %2").arg(facesText(a.faces), QLocale().toString(a.points));
        break;
      case journal::ActionKind::Undo: steps << tr("took back %1").arg(facesText(a.faces)); break;
      case journal::ActionKind::Farkle: steps << tr("farkle"); break;
      // The turn's result says how it ended.
      case journal::ActionKind::Bank:
      case journal::ActionKind::Pass:
      case journal::ActionKind::WentOut: break;
    }
  }
  return steps.join(QStringLiteral("; "));
}

QString GameLogModel::resultText(const history::LoggedTurn& turn) {
  QString text;
  switch (turn.outcome) {
    case history::TurnOutcome::Banked: text = tr("Banked %1").arg(QLocale().toString(turn.banked)); break;
    case history::TurnOutcome::Farkled: text = tr("Farkle, %1 lost").arg(QLocale().toString(turn.lost)); break;
    case history::TurnOutcome::Unfinished: text = tr("Left unfinished"); break;
  }
  // Wraps whatever outcome was chosen above: "Banked 350" becomes "Banked 350, went out". The
  // whole phrase is one translatable pattern, so a translation may change the word order.
  if (turn.wentOut) text = tr("%1, went out").arg(text);
  return text;
}

QString GameLogModel::scoresText(const history::LoggedTurn& turn) const {
  QStringList scores;
  for (size_t seat = 0; seat < turn.scores.size(); ++seat) {
    // A score's position is its seat number: scores 350 and 200 give the first player's name with
    // 350, then the second's with 200. Filling both values in one arg() call keeps a "%2" in a
    // name from being replaced.
    scores << tr("%1 %2").arg(seatName(static_cast<uint8_t>(seat)), QLocale().toString(turn.scores[seat]));
  }
  return scores.join(QStringLiteral(", "));
}

QVariant GameLogModel::data(const QModelIndex& index, int role) const {
  // The row is checked against the current log because it indexes log_.turns directly below.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const history::LoggedTurn& turn = log_.turns[static_cast<size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter | (index.column() == Turn ? Qt::AlignRight : Qt::AlignLeft));
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    case Turn: return QLocale().toString(turn.number);
    case Player: return seatName(turn.seat);
    case Rolls: return rollsText(turn);
    case Result: return resultText(turn);
    case Scores: return scoresText(turn);
    default: return {};
  }
}

QVariant GameLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers and other roles keep Qt's defaults.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case Turn: return tr("Turn");
    case Player: return tr("Player");
    case Rolls: return tr("Rolls and dice set aside");
    case Result: return tr("Result");
    case Scores: return tr("Scores after the turn");
    default: return {};
  }
}

}  // namespace tp
