/*
 * Estimates a seat's chance to win by playing the position to its end in batches and counting the
 * wins. estimateWin hashes the position once, then gives playOut a seed made of that hash and the
 * game's number. One table serves the whole estimate, so playOut overwrites the state and reseeds
 * both generators before it starts. Batches go on until the interval is narrow enough or a limit
 * on games or time is reached.
 */
#include "players/rest_of_game.h"

#include <chrono>
#include <cmath>

#include "game/game.h"
#include "game/headless.h"
#include "game/new_game.h"
#include "players/computer_players.h"

namespace tp {

uint64_t positionKey(const GameState& s) {
  uint64_t h = 1469598103934665603u;
  // Multiplying after each xor makes the result depend on the order of the values, so two players'
  // scores do not cancel out. Names and styles stay out of the key.
  const auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211u; };
  for (int i = 0; i < s.NumPlayers; ++i) mix(static_cast<uint64_t>(s.Players[static_cast<size_t>(i)].PlayerScore));
  mix(s.WhoTurn);
  mix(static_cast<uint64_t>(s.TurnScore));
  mix(static_cast<uint64_t>(s.TurnPhase));
  mix(s.WentOutPlayer);
  for (int i = 0; i < 6; ++i) {
    mix(static_cast<uint64_t>(s.DiceValue[static_cast<size_t>(i)]));
    mix(s.DiceInPlay[i] ? 1 : 0);
    mix(s.KeptFilled[i] ? 1 : 0);
  }
  return h;
}

namespace {

// The odd step gives each k a different start value; the shifts and multiplies spread that
// difference into the upper 32 bits, which become the seed.
uint32_t gameSeedOf(uint64_t position, int64_t k) {
  uint64_t z = position + static_cast<uint64_t>(k) * 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

class SimulationTable final : public GameHooks, public ProgramControl {
 public:
  explicit SimulationTable(const PlayOptions& options)
      : options_(options),
        game_(state_, options_, GameServices{board_, pacer_, dice_, prompts_, sounds_, scorepad_}),
        players_(game_, *this, random_) {
    options_.ComputerSpeed = speed::Ridiculous;
    options_.MarkScorers = false;
    options_.SoundDisabled = true;
    game_.setHooks(this);
  }

  // Plays the rest of the game from `start`; the seat that won.
  uint8_t playOut(const GameState& start, uint32_t seed) {
    state_ = start;
    for (int i = 0; i < state_.NumPlayers; ++i) {
      PlayerRow& row = state_.Players[static_cast<size_t>(i)];
      if (!row.PlayerIsComputer)
        row = {row.PlayerName, true, static_cast<uint8_t>(ComputerStyle::Expert), row.PlayerScore};
    }
    state_.ComputerTurnDone = false;
    // Dice and random choices both restart here, so their draws do not depend on how many the game
    // before used.
    dice_.generator().seed(seed);
    random_.reseed(seed);
    players_.afterPlay();
    return state_.WinnerIndex;
  }

  void UpdateHSTS(const std::string&, int32_t) override {}
  void GameOver() override { finishGame(state_); }
  void computerTurnAfterPass() override { players_.afterPass(); }
  bool quitting() const override { return false; }
  bool optionsOpen() const override { return false; }
  void requestClose() override {}
  [[noreturn]] void endAtOnce() override { std::abort(); }

 private:
  GameState state_;
  PlayOptions options_;
  HeadlessBoard board_;
  InstantPacer pacer_;
  SeededDice dice_;
  UnaskedPrompts prompts_;
  SilentSounds sounds_;
  NoScorepad scorepad_;
  ProgramRandom random_;
  // Built from members declared above it, and players_ from this one, so the order of declaration
  // matters.
  Game game_;
  ComputerPlayers players_;
};

}  // namespace

WinEstimate estimateWin(const GameState& state, const PlayOptions& options, uint8_t seat,
                        const EstimateLimits& limits) {
  const auto start = std::chrono::steady_clock::now();
  const uint64_t position = positionKey(state);
  SimulationTable table(options);
  WinEstimate e;
  int64_t wins = 0;
  // The limits are tested only between batches, so at least 250 games are played and mostGames can
  // be passed by up to 249.
  constexpr int64_t kBatch = 250;
  for (;;) {
    for (int64_t k = 0; k < kBatch; ++k, ++e.games) {
      if (table.playOut(state, gameSeedOf(position, e.games)) == seat) ++wins;
    }
    e.chance = static_cast<double>(wins) / static_cast<double>(e.games);
    // The Wilson interval: sound also when nearly every game goes one way.
    const double n = static_cast<double>(e.games);
    const double z = 1.96;
    const double d = 1 + z * z / n;
    // With 250 wins in 250 games this is about 0.0076, under the default limit of 0.01, so one
    // batch is enough; an even split gives about 0.0615.
    e.halfWidth = z * std::sqrt(e.chance * (1 - e.chance) / n + z * z / (4 * n * n)) / d;
    e.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (e.halfWidth <= limits.halfWidth || e.games >= limits.mostGames || e.seconds >= limits.mostSeconds) return e;
  }
}

}  // namespace tp
