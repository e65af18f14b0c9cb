#pragma once
// Computer players. A computer player has no powers of its own: it plays its
// turn through the actions of a person, the roll action (Game::cmdRoll_Click),
// the die click (Game::Picture1_MouseUp) and the pass action
// (Game::cmdPassDice_Click), which keep every rule, score and message. It only
// decides, each cycle, which action comes next, from TurnPhase and the
// scoring codes. Between steps it pauses by the computer speed and pumps
// window events, so the window stays alive.
//
// Turn dispatch: after a pass hands the dice to a computer player, and after
// Play when player 0 is one, the dispatch starts the turn procedure of the
// player's style. Consecutive computer turns run one after another instead
// of nested inside each other's pass: a request made while a turn runs is
// queued and started when that turn's procedure has finished, with the same
// steps and pauses, so a game of computer players never deepens the stack.

#include <cstdint>

#include "game/game.h"
#include "players/program_random.h"
#include "players/threshold_style.h"

namespace tp {

// What a computer player may ask of the program itself.
class ProgramControl {
 public:
  virtual ~ProgramControl() = default;
  // The main window is closing: no further action may follow.
  virtual bool quitting() const = 0;
  // The options panel is open: a turn that waits for it does not go on.
  virtual bool optionsOpen() const = 0;
  // Asks the main window to close (it asks "Quit?" while a game is on).
  virtual void requestClose() = 0;
  // Ends the program at once, without closing its windows.
  [[noreturn]] virtual void endAtOnce() = 0;
};

class ComputerPlayers {
 public:
  ComputerPlayers(Game& game, ProgramControl& program, ProgramRandom& random);

  // The turn dispatch at the end of a pass, and at the end of Play.
  void afterPass();
  void afterPlay();

  // The style procedures: each plays the whole turn of the current player.
  // Bot_Normal, Bot_Cautious, Bot_Fearless: the threshold styles, one design with three rows of numbers.
  void Bot_Normal();
  void Bot_Cautious();
  void Bot_Fearless();
  // Bot_Simple: keeps every scoring die and banks once its turn score passes 350.
  void Bot_Simple();
  // Bot_Moron: takes one scoring unit per roll and passes at the first chance.
  void Bot_Moron();
  // Bot_Genius: Fearless while more than 1000 behind the leader, else Normal.
  void Bot_Genius();
  // Bot_Expert: the solver's choices, for the win.
  void Bot_Expert();
  // The lab's style: Expert's play for the most points on average.
  void Bot_MaxPoints();

  // The actions the styles share.
  // RollDice, PassDice: the roll and pass actions of a threshold style.
  void RollDice();
  void PassDice();
  // GetNumDiceUp: the dice of this roll the computer player has not clicked.
  uint8_t GetNumDiceUp();
  // SelectDiceNormal, SelectDiceCautious, SelectDiceFearless: one selection from the roll, one or more die clicks.
  void SelectDiceNormal();
  void SelectDiceCautious();
  void SelectDiceFearless();

  // The style the current or last computer turn was played in (Random and
  // Genius play as another style).
  ComputerStyle lastStylePlayed() const { return lastStyle_; }
  uint8_t NumDiceUp = 0;

 private:
  enum class Dispatch { None, AfterPass, AfterPlay };
  enum class Step { Go, EndProcedure };

  void request(Dispatch kind);
  void dispatch(Dispatch kind);
  void playStyle(ComputerStyle style);
  void playRandom();

  // The loop every style shares; `decide` performs at most one action.
  template <class Decide>
  void styleLoop(bool waitsForOptions, Decide&& decide);
  void playThresholdStyle(ComputerStyle style, const ThresholdStyle& numbers);
  Step thresholdDecision(const ThresholdStyle& style);
  void selectDice(const ThresholdStyle& style);
  Step simpleDecision();
  Step moronDecision();
  // Expert plays for the win, MaxPoints for the most points on average.
  enum class Objective { Win, MostPoints };
  Step solverDecision(Objective objective);

  // The window is closing, or the turn was ended from outside (a new game
  // began while this turn waited): no further action may follow.
  bool turnTakenAway() const { return program_.quitting() || s_.ComputerTurnDone; }
  // One action of a turn: events pumped before and after it, and no action
  // once the turn has been taken away.
  template <class Action>
  Step act(Action&& action);
  // A click on the die at `place` as a person's left click, then the speed's pause.
  void clickDie(int place);
  void keepAndClick(int place);
  // keepAndClick for each place of a mask, first to last.
  void keepAndClickAll(unsigned places);
  void rollAsPerson();
  void passNow();
  void pauseFor(int normalMs, int fastMs);

  Game& game_;
  GameState& s_;
  ProgramControl& program_;
  ProgramRandom& random_;
  Dispatch pending_ = Dispatch::None;
  bool dispatching_ = false;
  ComputerStyle lastStyle_ = ComputerStyle::Normal;
};

template <class Action>
ComputerPlayers::Step ComputerPlayers::act(Action&& action) {
  Pacer& pacer = game_.services().pacer;
  pacer.pumpEvents();
  if (turnTakenAway()) return Step::EndProcedure;
  action();
  pacer.pumpEvents();
  return Step::Go;
}

}  // namespace tp
