/*
 * Builds the turn-by-turn account of one ended game from two sources: the recorded game with its
 * actions, and the rows of the turns table, which say what range of actions each turn covers.
 * Scores are carried from row to row, so the rows must come in the order played, as the query
 * sorts them.
 */
#include "history/game_log.h"

#include "history/reading.h"

namespace tp::history {

namespace {

// Any name but the two known ones counts as unfinished.
TurnOutcome outcomeNamed(const std::string& name) {
  if (name == "banked") return TurnOutcome::Banked;
  if (name == "farkled") return TurnOutcome::Farkled;
  return TurnOutcome::Unfinished;
}

}  // namespace

GameLogs::GameLogs(journal::Journal& journal)
    : journal_(journal),
      turns_(journal.database().prepare(
          "SELECT number, seat, round, first_action, last_action, outcome, banked, hot_dice, total, went_out "
          "FROM turns WHERE game_id = ?1 ORDER BY number")) {}

GameLog GameLogs::log(int64_t game) {
  const journal::RecordedGame recorded = journal_.load(game);
  if (recorded.status == journal::GameStatus::Playing) {
    throw journal::JournalError("game " + std::to_string(game) + " is still being played");
  }
  GameLog log;
  log.game = game;
  log.setup = recorded.setup;
  log.status = recorded.status;
  log.startedAt = recorded.startedAt;
  log.endedAt = recorded.endedAt;
  if (recorded.end) {
    log.winner = recorded.end->winner;
    if (recorded.end->wentOut != kNoPlayer) log.wentOut = recorded.end->wentOut;
  }
  std::vector<int32_t> scores;
  // Starting scores come first, so players yet to have a turn show theirs: from 0 and 0, a total
  // of 500 for seat 0 gives 500 and 0 after the first turn.
  for (const PlayerRow& p : recorded.setup.players) scores.push_back(p.PlayerScore);
  readJournal(journal_, "The game's log", [&] {
    journal::Statement& q = turns_.bind(1, game);
    while (q.step()) {
      LoggedTurn turn;
      turn.number = static_cast<int32_t>(q.integer(0));
      turn.seat = static_cast<uint8_t>(q.integer(1));
      turn.round = static_cast<int32_t>(q.integer(2));
      const int64_t first = q.integer(3);
      const int64_t last = q.integer(4);
      turn.outcome = outcomeNamed(q.text(5));
      turn.banked = static_cast<int32_t>(q.integer(6));
      turn.hotDice = static_cast<int32_t>(q.integer(7));
      const auto total = static_cast<int32_t>(q.integer(8));
      turn.wentOut = q.integer(9) != 0;
      // Action numbers count from 1, in order, without gaps (the journal's load checks it).
      for (int64_t n = first; n <= last && n <= static_cast<int64_t>(recorded.actions.size()); ++n) {
        const journal::RecordedAction& action = recorded.actions[static_cast<size_t>(n - 1)];
        if (action.kind == journal::ActionKind::Farkle) turn.lost = action.points;
        turn.actions.push_back(action);
      }
      if (turn.seat < scores.size()) scores[turn.seat] = total;
      // The recorded end has precedence. Without one, the first turn marked as going out decides.
      if (turn.wentOut && !log.wentOut) log.wentOut = turn.seat;
      turn.scores = scores;
      log.turns.push_back(std::move(turn));
    }
    q.reset();
    return 0;
  });
  return log;
}

}  // namespace tp::history
