/*
 * Prepares a shared GameState for play by filling the seats and limits before clearing the turn
 * fields, and later closes it by recording the winner before the turn is taken from everyone.
 */
#include "game/new_game.h"

#include <cstddef>
#include <stdexcept>

#include "game/winner.h"

namespace tp {

void resetForFirstTurn(GameState& s) {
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

void startGame(GameState& s, std::span<const PlayerRow> players, int32_t playTo, int32_t breakIn) {
  // Checked before the first write, so a list that is too long throws with the state unchanged.
  if (players.size() > s.Players.size()) throw std::length_error("more players than seats");
  s.NumPlayers = static_cast<uint8_t>(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) s.Players[i] = players[i];
  s.PlayToScore = playTo;
  s.BreakInScore = breakIn;
  resetForFirstTurn(s);
}

void finishGame(GameState& s, const std::function<void()>& announce) {
  s.WinnerIndex = findWinner(s);
  if (announce) announce();
  s.GameEnded = true;
  s.WhoTurn = kNoPlayer;
}

}  // namespace tp
