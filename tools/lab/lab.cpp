/*
 * Plays games or single turns between computer players and reports them to the caller's sinks.
 * stream and streamTurns keep one table for a whole run, so the dice carry on from one game or
 * turn to the next, while GameTable reseeds its table before each game. The order within a game is
 * fixed: set up the state, start counting, start the players, then read the result. Play runs
 * inside that one call to the players, with the rules calling back through the table's hooks and
 * the watcher reporting turns as the dice change hands.
 */
#include "tools/lab/lab.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "game/game.h"
#include "game/headless.h"
#include "game/new_game.h"
#include "journal/action_buffer.h"
#include "players/computer_players.h"

namespace tp::lab {

namespace {

// Prompts nobody sees: computer players alone never ask anything of a person.
class UnattendedPrompts final : public Prompts {
 public:
  // Answers at once with Yes or Ok, so that no run waits here for a person.
  MsgResult messageBox(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
    std::fprintf(stderr, "tumblepip-sim: %.*s\n", static_cast<int>(text.size()), text.data());
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view preset) override {
    return std::string(preset);
  }
  std::optional<std::string> openFile(std::string_view, std::string_view) override { return std::nullopt; }
};

// Watches the hand-over of the dice: at each change of turn the player who
// just passed has banked TurnScore, or farkled.
// Faces from the die generator, counted.
class CountedDice final : public DieSource {
 public:
  int32_t roll(int32_t) override {
    ++rolled;
    return generator.nextFace();
  }
  void rollSix(std::span<int32_t> faces) override {
    rolled += static_cast<int64_t>(faces.size());
    for (int32_t& face : faces) face = generator.nextFace();
  }
  DieGenerator generator;
  int64_t rolled = 0;
};

// Holds the players by reference to a pointer, because the table builds this watcher before its
// ComputerPlayers and fills the pointer in afterwards.
class TurnWatcher final : public NoScorepad {
 public:
  TurnWatcher(const GameState& state, const ComputerPlayers*& players,
              const std::function<void(const TurnRecord&)>& onTurn)
      : state_(state), players_(players), onTurn_(onTurn) {}
  // Relies on being called while Farkled and TurnScore still describe the turn just ended and
  // PlayerScore already includes what it banked. With 3 players, index 0 reports seat 2 and index
  // 2 reports seat 1.
  void setActivePlayer(int32_t index) override {
    if (!counting_ || index == kNoPlayer) return;
    // The seat before the new one, the last seat before the first (no division, at every turn).
    const int seat = index == 0 ? state_.NumPlayers - 1 : index - 1;
    ++turns;
    if (onTurn_) {
      const bool farkled = state_.Farkled;
      onTurn_({seat, players_->lastStylePlayed(), farkled, farkled ? 0 : state_.TurnScore,
               state_.Players[static_cast<size_t>(seat)].PlayerScore});
    }
  }
  void startCounting() {
    counting_ = true;
    turns = 0;
  }
  int turns = 0;

 private:
  const GameState& state_;
  const ComputerPlayers*& players_;
  const std::function<void(const TurnRecord&)>& onTurn_;
  bool counting_ = false;
};

// A computer player in seat `index` (0 for the first).
PlayerRow seat(size_t index, ComputerStyle style, int32_t score) {
  return {"Seat " + std::to_string(index + 1), true, static_cast<uint8_t>(style), score};
}

}  // namespace

// The order of the members matters: game_ is built from references to the state and services, and
// players_ from game_ and random_, so those must be declared first.
class LabTable final : public GameHooks, public ProgramControl {
 public:
  LabTable(bool sortDice, uint32_t seed, const TurnSink& onTurn)
      : watcher_(state_, playersView_, onTurn),
        game_(state_, options_, GameServices{board_, pacer_, dice_, prompts_, sounds_, watcher_}),
        players_(game_, *this, random_) {
    options_.SortDice = sortDice;
    options_.ComputerSpeed = speed::Ridiculous;
    options_.MarkScorers = false;
    options_.SoundDisabled = true;
    game_.setHooks(this);
    playersView_ = &players_;
    dice_.generator.seed(seed);
    random_.reseed(seed);
  }

  void reseed(uint32_t seed) { dice_.generator.seed(seed); }

  // One turn of seat 1 from the position in `settings`; the other seat waits at 0.
  void playTurn(const TurnSettings& settings) {
    // Makes computerTurnAfterPass do nothing, so play stops when seat 1 passes. Nothing clears the
    // flag, so a table that has played a single turn stays in this mode.
    singleTurn_ = true;
    const PlayerRow players[2] = {seat(0, settings.style, settings.score), seat(1, ComputerStyle::Normal, 0)};
    startGame(state_, players, settings.playTo, settings.breakIn);
    // With settings.dice at 4, places 0 and 1 are filled and four dice are left to roll. The fives
    // only fill the places: the points come from settings.turnScore, which is ignored when all six
    // dice roll.
    for (int k = 0; k < 6 - settings.dice; ++k) {
      state_.KeptFilled[static_cast<size_t>(k)] = true;
      state_.KeptValue[static_cast<size_t>(k)] = 5;
    }
    state_.TurnScore = settings.dice < 6 ? settings.turnScore : 0;
    watcher_.startCounting();
    players_.afterPlay();
  }

  GameRecord playGame(const LabSettings& settings) {
    GameRecord record{dice_.generator.state(), {}, 0, 0};
    journal::ActionBuffer actions;
    game_.setObserver(settings.journaled ? &actions : nullptr);
    dice_.rolled = 0;
    // The Random style's choices start from the game's seed too, so that a
    // game replays alone from the seed in its record.
    random_.reseed(record.seed);
    std::vector<PlayerRow> players;
    for (size_t i = 0; i < settings.seats.size(); ++i) players.push_back(seat(i, settings.seats[i], 0));
    startGame(state_, players, settings.playTo, settings.breakIn);
    const int64_t startedAt = settings.journaled ? journal::millisecondsNow() : 0;
    watcher_.startCounting();
    // The whole game is played inside this call: each pass comes back through
    // computerTurnAfterPass, which sets the players going again, and GameOver finishes the state
    // that is read below.
    players_.afterPlay();
    // The buffer is local, so the game must let go of it before this method returns.
    game_.setObserver(nullptr);
    if (settings.journaled) record.journaled = journaledGame(players, settings, startedAt, std::move(actions.actions));
    for (int i = 0; i < state_.NumPlayers; ++i)
      record.scores.push_back(state_.Players[static_cast<size_t>(i)].PlayerScore);
    record.winner = state_.WinnerIndex;
    record.turns = watcher_.turns;
    record.finalState = dice_.generator.state();
    record.diceRolled = dice_.rolled;
    // A tie is another seat with the winner's score: 5200, 5350, 5350 with winner 1 is tied
    // through seat 2.
    for (int i = 0; i < state_.NumPlayers; ++i) {
      if (i != record.winner &&
          record.scores[static_cast<size_t>(i)] == record.scores[static_cast<size_t>(record.winner)]) {
        record.tied = true;
      }
    }
    return record;
  }

  // The game just ended, as a journal keeps it.
  std::shared_ptr<const journal::RecordedGame> journaledGame(const std::vector<PlayerRow>& players,
                                                             const LabSettings& settings, int64_t startedAt,
                                                             std::vector<journal::RecordedAction> actions) const {
    auto game = std::make_shared<journal::RecordedGame>();
    game->setup = {players, settings.playTo, settings.breakIn, settings.sortDice, TUMBLEPIP_LAB_VERSION};
    game->status = journal::GameStatus::Finished;
    game->startedAt = startedAt;
    game->endedAt = journal::millisecondsNow();
    game->actions = std::move(actions);
    game->end = journal::endOf(state_);
    return game;
  }

  void UpdateHSTS(const std::string&, int32_t) override {}
  void GameOver() override { finishGame(state_); }
  void computerTurnAfterPass() override {
    if (!singleTurn_) players_.afterPass();
  }
  // No window: nothing closes, no options panel opens.
  bool quitting() const override { return false; }
  bool optionsOpen() const override { return false; }
  void requestClose() override { throw std::runtime_error("a computer player asked to close the game"); }
  [[noreturn]] void endAtOnce() override { std::exit(2); }

 private:
  GameState state_;
  PlayOptions options_;
  HeadlessBoard board_;
  InstantPacer pacer_;
  CountedDice dice_;
  UnattendedPrompts prompts_;
  SilentSounds sounds_;
  const ComputerPlayers* playersView_ = nullptr;
  TurnWatcher watcher_;
  ProgramRandom random_;
  Game game_;
  ComputerPlayers players_;
  bool singleTurn_ = false;
};

void stream(const LabSettings& settings, const TurnSink& onTurn, const GameSink& onGame) {
  LabTable table(settings.sortDice, settings.seed, onTurn);
  for (int k = 0; k < settings.games; ++k) {
    const GameRecord record = table.playGame(settings);
    if (onGame) onGame(record);
  }
}

void streamTurns(const TurnSettings& settings, const TurnSink& onTurn) {
  LabTable table(settings.sortDice, settings.seed, onTurn);
  for (int64_t k = 0; k < settings.turns; ++k) table.playTurn(settings);
}

std::vector<GameRecord> play(const LabSettings& settings, const TurnSink& onTurn, const GameSink& onGame) {
  std::vector<GameRecord> records;
  stream(settings, onTurn, [&](const GameRecord& record) {
    records.push_back(record);
    if (onGame) onGame(record);
  });
  return records;
}

// For k below 2^32 the seed and k fill separate halves of the word: seed 1 and game 2 give
// 0x0000000100000002 before the constant is added. Unsigned products wrap modulo 2^64 and each
// mixing step can be undone, so different inputs stay different until the upper 32 bits are taken.
uint32_t gameSeed(uint32_t runSeed, int64_t k) {
  // SplitMix64's finaliser over the seed and the game's number: neighbouring
  // games, and neighbouring seeds, start far apart on the generator's cycle.
  uint64_t z = (uint64_t{runSeed} << 32 ^ static_cast<uint64_t>(k)) + 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  return static_cast<uint32_t>(z >> 32);
}

// The table keeps a reference to the sink, so it gets the member and not the parameter; onTurn_ is
// declared before table_ and so outlives it.
GameTable::GameTable(bool sortDice, const TurnSink& onTurn)
    : onTurn_(onTurn), table_(std::make_unique<LabTable>(sortDice, 0, onTurn_)) {}

// Defined here, where LabTable is complete, as unique_ptr needs to delete it.
GameTable::~GameTable() = default;

// settings.sortDice must match the value given to the constructor: the table plays by that one,
// while a journaled game records this one.
GameRecord GameTable::play(const LabSettings& settings, uint32_t seed) {
  table_->reseed(seed);
  return table_->playGame(settings);
}

}  // namespace tp::lab
