/*
 * Plays whole games with computer players and scripted people at one table. play() loops until the
 * game ends or the stop rule fires, calling on players for the computer turns and on personActs()
 * for a person's move. The table is also the game's hooks and observer: played() counts events in
 * events_, which both use to tell that something happened, passes them to a recorder if there is
 * one, and asks the stop rule. The state and board at the stop are kept in stoppedAt_ and
 * stoppedBoard_.
 */
#include "support/mixed_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/new_game.h"
#include "game/scoring.h"
#include "game/status_texts.h"

namespace tp::test {

namespace {
constexpr std::array<const char*, 8> kNames = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
}  // namespace

MixedTable::MixedTable(uint32_t seed, PlayOptions playOptions)
    : options(playOptions),
      dice(seed),
      random(seed),
      game(state, options, GameServices{board, pacer, dice, prompts, sounds, scorepad}),
      players(game, *this, random),
      input(game),
      people_(seed) {
  game.setHooks(this);
  game.setObserver(this);
}

PlayOptions MixedTable::ridiculous() {
  PlayOptions o;
  o.MarkScorers = true;
  o.SortDice = true;
  o.ComputerSpeed = speed::Ridiculous;
  o.SoundDisabled = true;
  return o;
}

// Takes at most 8 seats, one for each name in kNames. The board is rebuilt after startGame()
// because its picture comes from the new state.
void MixedTable::start(const std::vector<MixedSeat>& seats, int32_t playTo, int32_t breakIn) {
  std::vector<PlayerRow> rows;
  for (size_t i = 0; i < seats.size(); ++i) {
    rows.push_back({kNames[i], seats[i].computer, static_cast<uint8_t>(seats[i].style), 0});
  }
  startGame(state, rows, playTo, breakIn);
  // What Play shows.
  board = journal::PictureBoard(journal::startingPicture(state));
}

void MixedTable::takeOver(const GameState& position, const journal::BoardPicture& picture) {
  state = position;
  board = journal::PictureBoard(picture);
}

// Pads the roll to six values with kNoDie, so faces may hold at most six. One scoring die is
// enough for false.
bool farkles(std::span<const int16_t> faces) {
  std::array<int16_t, 6> values{kNoDie, kNoDie, kNoDie, kNoDie, kNoDie, kNoDie};
  std::copy(faces.begin(), faces.end(), values.begin());
  for (ScoringCode code : scoreRoll(values, static_cast<uint8_t>(faces.size()))) {
    if (code.scores()) return false;
  }
  return true;
}

void MixedTable::play(const StopRule& stopAfter) {
  stopAfter_ = stopAfter;
  stopped_ = false;
  snapshotTaken_ = false;
  while (!stopped_ && state.gameInProgress()) {
    if (state.current().PlayerIsComputer) {
      // Its turn, and every computer turn after it, until a person's turn comes.
      const int64_t before = events_;
      players.afterPlay();
      // Without an event the same turn could come round again and again, so a lack of progress
      // ends in an exception instead of an endless loop.
      if (events_ == before && !stopped_) throw std::logic_error("a computer player did nothing");
    } else {
      personActs();
    }
  }
  if (stopped_ && !snapshotTaken_) {
    stoppedAt_ = state;
    stoppedBoard_ = board.picture();
    stoppedEvents_ = events_;
  }
}

// The choices are drawn from people_, so adding, removing or reordering a draw changes the game
// that a given seed plays.
void MixedTable::personActs() {
  const GameState& s = state;
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(people_) < percent; };
  unsigned scoring = 0;
  for (int p = 0; p < 6; ++p) {
    if (s.DiceInPlay[p] && s.DiceCode[p].scores()) scoring |= 1u << p;
  }
  bool undoable = false;
  for (int k = s.KeptBeforeRoll; k < 6; ++k) undoable = undoable || (s.KeptFilled[k] && s.DiceInPlay.mask() != 0);
  const bool mayRoll = board.rollEnabled();
  const bool mayPass = board.passEnabled();
  const int64_t before = events_;

  if (scoring != 0) {
    if (undoable && chance(10)) {
      input.undo();
    } else if (!(mayRoll || mayPass) || chance(70)) {
      // One of the scoring dice, by the digit key now and then.
      std::vector<int> places;
      for (int p = 0; p < 6; ++p) {
        if (scoring >> p & 1u) places.push_back(p);
      }
      const int place = places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(people_)];
      if (chance(20))
        input.digit(s.DiceValue[static_cast<size_t>(place)]);
      else
        input.clickDie(static_cast<int16_t>(place), 1, 0, 100, 100);
    }
  }
  // The input above changed the table, so mayRoll and mayPass are out of date; the next call reads
  // them afresh.
  if (events_ != before) return;
  const int32_t enough = 250 + 50 * std::uniform_int_distribution<int32_t>(0, 10)(people_);
  // enough lies between 250 and 750 in steps of 50: a draw of 3 gives 400, so a turn score of 400
  // or more passes even when rolling is possible.
  if (mayPass && (!mayRoll || s.TurnScore >= enough)) {
    input.pass();
  } else if (mayRoll) {
    input.roll();
  } else if (mayPass) {
    input.pass();
  }
  if (events_ == before) throw std::logic_error("a person found nothing to do");
}

void MixedTable::GameOver() { finishGame(state); }

void MixedTable::requestClose() { throw std::logic_error("a computer player asked to close the game"); }

void MixedTable::endAtOnce() { throw std::logic_error("a computer player ended the program"); }

void MixedTable::played(const PlayEvent& event) {
  ++events_;
  // Counting goes on after the stop, while the last event the recorder gets is the one that
  // stopped play.
  if (stopped_) return;
  if (recorder_) recorder_->played(event);
  if (!stopAfter_ || !stopAfter_(event, state)) return;
  stopped_ = true;
  // A set-aside and an undo are told when they are done; the others when
  // they begin, so those are taken once the table has stopped.
  if (event.kind == PlayEvent::Kind::SetAside || event.kind == PlayEvent::Kind::Undo) {
    snapshotTaken_ = true;
    stoppedAt_ = state;
    stoppedBoard_ = board.picture();
    stoppedEvents_ = events_;
  }
}

}  // namespace tp::test
