#pragma once
// GameHooks that remember what a turn handed over to the rest of the program:
// the high score offers, the end of the game and the computer turns.

#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/new_game.h"
#include "game/services.h"

namespace tp::test {

class RecordingHooks : public GameHooks {
 public:
  struct Offer {
    std::string name;
    int32_t score = 0;
    bool operator==(const Offer&) const = default;
  };

  void UpdateHSTS(const std::string& name, int32_t score) override { offers.push_back({name, score}); }

  // With a state given, ends the game as the game-over window does
  // (WinnerIndex, GameEnded, WhoTurn 99) after noting the scores.
  void GameOver() override {
    ++gameOvers;
    if (!state) return;
    finalScores.clear();
    for (int i = 0; i < state->NumPlayers; ++i) finalScores.push_back(state->Players[i].PlayerScore);
    turnAtGameOver = state->WhoTurn;
    finishGame(*state);
  }

  void computerTurnAfterPass() override {
    ++computerTurns;
    if (onComputerTurn) onComputerTurn();
  }

  std::vector<Offer> offers;
  int gameOvers = 0;
  int computerTurns = 0;
  std::vector<int32_t> finalScores;
  uint8_t turnAtGameOver = kNoPlayer;
  GameState* state = nullptr;
  std::function<void()> onComputerTurn;
};

}  // namespace tp::test
