#pragma once
// A seeded game of people and computer players without a window. The people
// act through the person's door (PersonInput) by a seeded choice among what
// the board offers them: set a scoring die aside, take the roll's dice back
// now and then, roll, pass. The computer players play their own turns. The
// same seed plays the same game, so a game can be stopped after any action
// and played again to the same point.

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "game/game.h"
#include "game/headless.h"
#include "game/person_input.h"
#include "journal/picture_board.h"
#include "players/computer_players.h"
#include "support/scripted_prompts.h"

namespace tp::test {

struct MixedSeat {
  bool computer = false;
  ComputerStyle style = ComputerStyle::Normal;
};

// True when a roll of these faces scores nothing.
bool farkles(std::span<const int16_t> faces);

class MixedTable final : public GameHooks, public ProgramControl, public PlayObserver {
 public:
  explicit MixedTable(uint32_t seed, PlayOptions options = ridiculous());
  MixedTable(const MixedTable&) = delete;
  MixedTable& operator=(const MixedTable&) = delete;

  static PlayOptions ridiculous();

  // The game's own events also go to `recorder` (a journal's, say).
  void recordTo(PlayObserver* recorder) { recorder_ = recorder; }

  // A new game of these seats (named "Ann", "Bo", ...), player 0 to move.
  void start(const std::vector<MixedSeat>& seats, int32_t playTo = 5000, int32_t breakIn = 500);
  // Takes over a position (a resumed game's) as the window would show it.
  void takeOver(const GameState& position, const journal::BoardPicture& picture);

  // Plays on until the game ends, or until `stopAfter` says yes to an
  // event: that action is finished and nothing more is played.
  using StopRule = std::function<bool(const PlayEvent&, const GameState&)>;
  void play(const StopRule& stopAfter = {});

  // True once the game is over (finishGame ran).
  bool over() const { return state.GameEnded; }
  int64_t events() const { return events_; }
  // Where a stopped game stood once the action of its last event was done
  // (a computer player's series of clicks may go on past it).
  const GameState& stoppedAt() const { return stoppedAt_; }
  const journal::BoardPicture& stoppedBoard() const { return stoppedBoard_; }
  // The events the game had told by then.
  int64_t stoppedAfterEvents() const { return stoppedEvents_; }
  // Events after the stop reach no recorder: the program "died" with that event.
  bool stopped() const { return stopped_; }

  GameState state;
  PlayOptions options;
  journal::PictureBoard board;
  InstantPacer pacer;
  SeededDice dice;
  ScriptedPrompts prompts;
  SilentSounds sounds;
  NoScorepad scorepad;
  ProgramRandom random;
  Game game;
  ComputerPlayers players;
  PersonInput input;

  // GameHooks
  void UpdateHSTS(const std::string&, int32_t) override {}
  void GameOver() override;
  void computerTurnAfterPass() override { players.afterPass(); }
  // ProgramControl: the table "closes" once told to stop.
  bool quitting() const override { return stopped_; }
  bool optionsOpen() const override { return false; }
  void requestClose() override;
  [[noreturn]] void endAtOnce() override;
  // PlayObserver
  void played(const PlayEvent& event) override;

 private:
  // One action of the person whose turn it is.
  void personActs();

  std::mt19937 people_;
  PlayObserver* recorder_ = nullptr;
  StopRule stopAfter_;
  bool stopped_ = false;
  bool snapshotTaken_ = false;
  GameState stoppedAt_;
  journal::BoardPicture stoppedBoard_;
  int64_t stoppedEvents_ = 0;
  int64_t events_ = 0;
};

}  // namespace tp::test
