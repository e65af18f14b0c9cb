#pragma once
// A game table with the computer players wired as the program wires them: a
// pass that hands the dice to a computer player runs the turn dispatch
// (GameHooks::computerTurnAfterPass -> ComputerPlayers::afterPass).

#include <functional>

#include "players/computer_players.h"
#include "support/hooks.h"
#include "support/table.h"

namespace tp::test {

// Thrown where the program would end at once.
struct EndedAtOnce {};

class FakeProgram : public ProgramControl {
 public:
  bool quitting() const override { return Quitting; }
  bool optionsOpen() const override { return OptionsOpen; }
  void requestClose() override {
    ++closeRequests;
    if (onCloseRequest) onCloseRequest();
  }
  [[noreturn]] void endAtOnce() override { throw EndedAtOnce{}; }

  // As the application's flags: the window is closing, the options panel is open.
  bool Quitting = false;
  bool OptionsOpen = false;
  int closeRequests = 0;
  std::function<void()> onCloseRequest;
};

class ComputerTable : public Table {
 public:
  ComputerTable() : players(game, program, random) {
    hooks.state = nullptr;
    hooks.onComputerTurn = [this] { players.afterPass(); };
    game.setHooks(&hooks);
    // A turn that never ends: close the window so that the test fails instead of hanging.
    pacer.eventLimit = 2'000'000;
    pacer.onEventLimit = [this] {
      runaway = true;
      program.Quitting = true;
    };
  }

  // True when a computer turn ran away and was stopped (see the constructor).
  bool runaway = false;
  RecordingHooks hooks;
  FakeProgram program;
  ProgramRandom random{4242};
  ComputerPlayers players;
};

}  // namespace tp::test
