/*
 * Gives the rules of a turn their small helpers, which score a roll into the state, test the bank
 * rule, and pass text, score and markers to the board.
 */
#include "game/game.h"

#include "diagnostics/trap.h"
#include "game/bank_rule.h"
#include "game/scoring.h"

namespace tp {

Game::Game(GameState& state, const PlayOptions& options, GameServices services)
    : s_(state), options_(options), io_(services), shown_(services.board.shown()) {}

void Game::showStatus(std::string_view Message) {
  trapped(
      "Module1.sts(Message)", [&] { io_.board.setStatus(Message); }, Message);
}

void Game::Eval(uint8_t NumDices) {
  trapped(
      "frmMain.Eval(NumDices)", [&] { s_.DiceCode = scoreRoll(s_.DiceValue, NumDices); }, NumDices);
}

bool Game::ridiculousComputer() const { return currentIsComputer() && options_.ComputerSpeed == speed::Ridiculous; }

// Call only with a game in progress: WhoTurn 99 would index past the nine player rows. With
// break-in 500 and score 0, a turn of 450 fails and 500 passes.
bool Game::bankAllowedNow() const { return bankAllowed(s_.current().PlayerScore, s_.TurnScore, s_.BreakInScore); }

void Game::hideAllMarkers() {
  for (int i = 0; i < 6; ++i) io_.board.setMarkerVisible(i, false);
}

void Game::setTurnScoreLabel() {
  if (shown_) io_.board.setTurnScore(s_.TurnScore);
}

void Game::saveMarkerStates() {
  for (int i = 0; i < 6; ++i) savedMarkers_[i] = io_.board.markerVisible(i);
}

void Game::update_pic_marker() {
  trapped("frmMain.update_pic_marker", [&] {
    // Until saveMarkerStates has run, the saved flags are all false, so this hides all six.
    for (int i = 0; i < 6; ++i) io_.board.setMarkerVisible(i, savedMarkers_[i]);
  });
}

}  // namespace tp
