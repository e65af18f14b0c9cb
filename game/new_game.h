#pragma once
// The turn state at the start of a game: player 0 to roll, nobody gone out,
// an empty tray. The new-game dialog, the strategy lab and tests start games so.

#include "game/game_state.h"

namespace tp {

inline void resetForFirstTurn(GameState& s) {
  s.WhoTurn = 0;
  s.TurnScore = 0;
  s.TurnPhase = Phase::r;
  s.WentOutPlayer = kNoPlayer;
  s.GameEnded = false;
  s.ComputerTurnDone = true;
  s.CoachHelped.fill(false);
  for (int p = 0; p < 6; ++p) {
    s.DiceCode[p] = ScoringCode::nothing();
    s.DiceInPlay[p] = false;
    s.KeptFilled[p] = false;
  }
}

}  // namespace tp
