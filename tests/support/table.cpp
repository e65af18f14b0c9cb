/*
 * Sets up a game on recording parts and decides what its dice will show. A scripted roll starts
 * with the board's "Rolling..." status: the callback notes the state before the roll, takes the
 * next faces from the script and seeds the dice generator so that the game's own draws produce
 * them. A test can also skip the rolling and lay a position directly.
 */
#include "support/table.h"

#include "game/new_game.h"

#include <algorithm>
#include <stdexcept>

#include "game/status_texts.h"

namespace tp::test {

Table::Table() : game(state, options, GameServices{board, pacer, dice, prompts, sounds, scorepad}) {
  board.timeline = &timeline;
  pacer.timeline = &timeline;
  sounds.timeline = &timeline;
  scorepad.timeline = &timeline;
  // The callback runs inside setStatus(), so the generator is seeded before the roll goes on to
  // draw from it.
  board.onStatus = [this](std::string_view text) {
    if (text == texts::kRolling) rollBegins();
  };
}

void Table::scriptRolls(std::vector<std::vector<int>> rolls) { script_.assign(rolls.begin(), rolls.end()); }

// The roll action shows "Rolling..." before it touches the kept row or the dice.
void Table::rollBegins() {
  RollStart start;
  const int kept = static_cast<int>(std::count(state.KeptFilled.begin(), state.KeptFilled.end(), true));
  // Two dice kept leave four to roll; all six kept means a fresh roll of six.
  start.dice = kept == 6 ? 6 : 6 - kept;
  start.turnScore = state.TurnScore;
  for (int k = 0; k < 6; ++k) {
    if (state.KeptFilled[k]) start.kept.push_back(state.KeptValue[k]);
  }
  start.player = state.WhoTurn;
  for (int i = 0; i < state.NumPlayers; ++i) start.scores.push_back(state.Players[static_cast<size_t>(i)].PlayerScore);
  rollStarts.push_back(start);
  if (script_.empty()) return;
  std::vector<int> faces = script_.front();
  script_.pop_front();
  // A wrong count is noted for the test to check, and the roll goes ahead unscripted; its script
  // entry is used up all the same.
  if (static_cast<int>(faces.size()) != start.dice) {
    scriptErrors.push_back("roll " + std::to_string(rollStarts.size()) + " rolls " + std::to_string(start.dice) +
                           " dice, the script gave " + std::to_string(faces.size()) + " faces");
    return;
  }
  nextRollShows(std::move(faces));
}

std::vector<std::string> Table::statusesDuring(const std::function<void()>& action) {
  // Statuses are only appended, so those past this mark came from the action.
  const size_t mark = board.statuses.size();
  action();
  return {board.statuses.begin() + static_cast<std::ptrdiff_t>(mark), board.statuses.end()};
}

void Table::start(std::initializer_list<Seat> seats, int32_t playTo, int32_t breakIn) {
  std::vector<PlayerRow> players;
  for (const Seat& seat : seats) {
    players.push_back({seat.name, seat.computer, static_cast<uint8_t>(seat.style), seat.score});
  }
  startGame(state, players, playTo, breakIn);
  board.setRollEnabled(!state.Players[0].PlayerIsComputer);
  board.setPassEnabled(false);
}

// The rolling animation draws from the same generator before the final faces. Four dice take 8
// frames, so 8 * 4 = 32 draws; a ridiculous computer's roll has none. n must be 0 to 6.
int Table::animationDraws(int n) const {
  static constexpr int kFrames[7] = {0, 20, 15, 10, 8, 7, 5};
  if (game.ridiculousComputer()) return 0;
  return kFrames[n] * n;
}

// Tries seeds 0, 1, 2 ... until one gives these faces right after the animation's draws. It counts
// on the roll being the next thing to use the generator: a draw in between would shift the faces.
void Table::nextRollShows(std::vector<int> faces) {
  const int skip = animationDraws(static_cast<int>(faces.size()));
  for (uint32_t candidate = 0; candidate < 50'000'000u; ++candidate) {
    DieGenerator g(candidate);
    for (int k = 0; k < skip; ++k) g.nextOutput();
    bool match = true;
    for (int f : faces) {
      if (g.nextFace() != f) {
        match = false;
        break;
      }
    }
    if (match) {
      // Seeds afresh without the skipped draws, which the game's animation will make itself.
      dice.generator().seed(candidate);
      return;
    }
  }
  throw std::runtime_error("no generator state gives that roll");
}

// Kept dice fill the kept row from place 0, and rolled dice the rolling row likewise: rolled {1,
// 5} puts places 0 and 1 in play and marks 2 to 5 with kNoDie. Expects at most six dice in each
// list.
void Table::lay(std::vector<int> rolled, std::vector<int> kept) {
  for (int k = 0; k < 6; ++k) {
    const bool filled = k < static_cast<int>(kept.size());
    state.KeptFilled[k] = filled;
    state.KeptValue[k] = static_cast<int16_t>(filled ? kept[k] : 0);
  }
  state.KeptBeforeRoll = static_cast<uint8_t>(kept.size());
  for (int i = 0; i < 6; ++i) {
    const bool rolledHere = i < static_cast<int>(rolled.size());
    state.DiceValue[i] = static_cast<int16_t>(rolledHere ? rolled[i] : kNoDie);
    state.DiceInPlay[i] = rolledHere;
    state.RolledValue[i] = static_cast<int16_t>(rolledHere ? rolled[i] : 0);
  }
  game.Eval(static_cast<uint8_t>(rolled.size()));
  game.TPRoll();
  // Copied after Eval() and TPRoll(), so that the undo values match the phase and turn score those
  // calls leave.
  state.UndoPhase = state.TurnPhase;
  state.UndoTurnScore = state.TurnScore;
}

}  // namespace tp::test
