/*
 * Converts between the running game and the plain records the journal keeps. Setup and end are
 * copied out of the game state at the two edges of a game, and each rules event in between becomes
 * one numbered action. Kinds and statuses are turned into names and back through two tables that
 * both directions share.
 */
#include "journal/recorded_game.h"

#include <chrono>

namespace tp::journal {

namespace {

// Indexed by the enumerator's value, so the order must follow PlayEvent::Kind.
constexpr std::array<std::string_view, 7> kKindNames = {"roll", "set_aside", "undo",    "farkle",
                                                        "bank", "pass",      "went_out"};
constexpr std::array<std::string_view, 3> kStatusNames = {"playing", "finished", "abandoned"};

}  // namespace

GameSetup setupOf(const GameState& state, const PlayOptions& options, std::string gameVersion) {
  GameSetup setup;
  // Rows are copied with the PlayerScore they hold now, so a call later in the game would pass off
  // current scores as starting ones.
  for (int i = 0; i < state.NumPlayers; ++i) setup.players.push_back(state.Players[static_cast<size_t>(i)]);
  setup.playTo = state.PlayToScore;
  setup.breakIn = state.BreakInScore;
  setup.sortDice = options.SortDice;
  setup.gameVersion = std::move(gameVersion);
  return setup;
}

bool RecordedAction::samePlay(const RecordedAction& o) const {
  return number == o.number && kind == o.kind && seat == o.seat && faces == o.faces && place == o.place &&
         code == o.code && points == o.points && turnScore == o.turnScore && total == o.total;
}

RecordedAction actionOf(const PlayEvent& event, int32_t number, int64_t at) {
  RecordedAction action;
  action.number = number;
  action.kind = event.kind;
  action.seat = event.seat;
  // Each face becomes one digit: 1, 5, 5 gives "155".
  for (const int16_t face : event.faces) action.faces.push_back(static_cast<char>('0' + face));
  action.place = event.place;
  // Other kinds get a fixed '\0', so samePlay never compares a leftover code.
  action.code = event.kind == ActionKind::SetAside ? event.code.letter() : '\0';
  action.points = event.points;
  action.turnScore = event.turnScore;
  action.total = event.total;
  action.marks = event.marks;
  action.at = at;
  return action;
}

std::string_view kindName(ActionKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

// Exact, case-sensitive match; "bank" is found at index 4, and an unknown name gives nullopt.
std::optional<ActionKind> kindNamed(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == name) return static_cast<ActionKind>(i);
  }
  return std::nullopt;
}

std::string_view statusName(GameStatus status) { return kStatusNames[static_cast<size_t>(status)]; }

std::optional<GameStatus> statusNamed(std::string_view name) {
  for (size_t i = 0; i < kStatusNames.size(); ++i) {
    if (kStatusNames[i] == name) return static_cast<GameStatus>(i);
  }
  return std::nullopt;
}

GameEnd endOf(const GameState& state) {
  GameEnd end;
  for (int i = 0; i < state.NumPlayers; ++i)
    end.finalScores.push_back(state.Players[static_cast<size_t>(i)].PlayerScore);
  end.winner = state.WinnerIndex;
  end.wentOut = state.WentOutPlayer;
  return end;
}

int64_t millisecondsNow() {
  using namespace std::chrono;
  // Wall-clock time can step backwards, so an action's number, not its time, gives the order.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace tp::journal
