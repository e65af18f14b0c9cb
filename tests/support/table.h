#pragma once
// A game table for tests: the rules with a recording board, clock, sounds and
// scorepad, scripted prompts and dice from the seeded generator.

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/recording.h"
#include "support/scripted_prompts.h"

namespace tp::test {

struct Seat {
  std::string name;
  bool computer = false;
  ComputerStyle style = ComputerStyle::Normal;
  int32_t score = 0;
};

class Table {
 public:
  Table();

  // Starts a game as Play does: the seats in order, player 0 to move, "r".
  void start(std::initializer_list<Seat> seats, int32_t playTo = 5000, int32_t breakIn = 500);

  // The generator state that makes the next roll of `faces.size()` dice show
  // exactly these final faces (before sorting), given the animation that the
  // roll draws first. Sets the dice to it.
  void nextRollShows(std::vector<int> faces);
  // How many faces the coming roll of n dice draws before its final faces.
  int animationDraws(int n) const;

  // Puts faces straight into the rolling row as if just rolled and scored,
  // with `kept` dice already in the kept row (values given), then runs TPRoll.
  void lay(std::vector<int> rolled, std::vector<int> kept = {});

  // The coming rolls, in order: each roll, when its "Rolling..." shows, gets
  // the generator state that makes it show these final faces (through
  // nextRollShows). A roll of another number of dice than its entry is noted
  // in scriptErrors; rolls after the script use the generator as it stands.
  void scriptRolls(std::vector<std::vector<int>> rolls);
  // What stood on the table when each roll began (scripted or not).
  struct RollStart {
    int dice = 0;  // dice this roll rolls
    int32_t turnScore = 0;
    std::vector<int> kept;  // faces in the kept row, slot order
    uint8_t player = 0;
    std::vector<int32_t> scores;  // every seat's banked score, seat order
  };
  std::vector<RollStart> rollStarts;
  std::vector<std::string> scriptErrors;
  size_t scriptedRollsLeft() const { return script_.size(); }

  // The status texts that `action` set, in order.
  std::vector<std::string> statusesDuring(const std::function<void()>& action);

  GameState state;
  PlayOptions options;
  RecordingBoard board;
  RecordingPacer pacer;
  SeededDice dice;
  ScriptedPrompts prompts;
  RecordingSounds sounds;
  RecordingScorepad scorepad;
  Game game;
  // Everything the recorders saw, in order (see recording.h).
  Timeline timeline;

 private:
  void rollBegins();
  std::deque<std::vector<int>> script_;
};

}  // namespace tp::test
