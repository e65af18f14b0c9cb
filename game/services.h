#pragma once
// The other seams of the rules: dice, sounds and the scorepad.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tp {

// Where die faces come from: the library's GetCoffee in the game, the same
// generator seeded by hand in tests and the strategy lab.
class DieSource {
 public:
  virtual ~DieSource() = default;
  // A face 1 to 6 of a die of `sides` sides (the game always asks for 6).
  virtual int32_t roll(int32_t sides) = 0;
  // The faces of a roll of several six-sided dice, in order, as that many
  // calls of roll(6) give them. A generator that needs no call per die
  // draws them all here.
  virtual void rollSix(std::span<int32_t> faces) {
    for (int32_t& face : faces) face = roll(6);
  }
};

// Sounds by event name (game/sound_names.h), and the sound of a player going
// out, which the player cannot change.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void playEvent(std::string_view eventName) = 0;
  virtual void playGoingOut() = 0;
};

// The scorepad beside the board: every player's score and whose turn it is.
class Scorepad {
 public:
  virtual ~Scorepad() = default;
  virtual void setGameInfo(int32_t players, int32_t playTo, int32_t breakIn) = 0;
  virtual void setPlayer(int32_t index, const std::string& name, int32_t personFlag) = 0;
  virtual void setPlayerScore(int32_t index, int32_t score) = 0;
  virtual void setActivePlayer(int32_t index) = 0;
  virtual void show() = 0;
  virtual void close() = 0;
};

// Where a turn hands over to other parts of the program.
class GameHooks {
 public:
  virtual ~GameHooks() = default;
  // A person banked a turn: offer it to the single-turn high score list.
  virtual void UpdateHSTS(const std::string& name, int32_t score) = 0;
  // The turn came back to the player who went out: the game is over.
  virtual void GameOver() = 0;
  // The dice were handed to a computer player after a pass.
  virtual void computerTurnAfterPass() = 0;
};

}  // namespace tp
