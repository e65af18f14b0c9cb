#pragma once
// The rules of a turn: rolling, setting dice aside and undo, passing and
// farkling, the last round.
//
// A person and a computer player play through the same three actions:
//   - the roll action      cmdRoll_Click()        (Roll button, R key, right click)
//   - the die click        Picture1_MouseUp(...)  (a die, a digit key, Backspace)
//   - the pass action      cmdPassDice_Click()    (Pass button, P key, a farkle)
// Each action updates the GameState, shows itself on the Board, and sets
// TurnPhase to what the player may do next; a computer player reads TurnPhase
// and the scoring codes and calls the same actions (players/). Time passes
// only through the Pacer, so whole games run headless.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/game_state.h"
#include "game/play_events.h"
#include "game/play_options.h"
#include "game/services.h"
#include "platform/pacer.h"
#include "platform/prompts.h"

namespace tp {

struct GameServices {
  Board& board;
  Pacer& pacer;
  DieSource& dice;
  Prompts& prompts;
  SoundEffects& sounds;
  Scorepad& scorepad;
};

class Game {
 public:
  Game(GameState& state, const PlayOptions& options, GameServices services);

  GameState& state() { return s_; }
  const GameState& state() const { return s_; }
  const PlayOptions& options() const { return options_; }
  GameServices& services() { return io_; }
  // Later parts of the program: high scores, game over, computer players.
  void setHooks(GameHooks* hooks) { hooks_ = hooks; }
  // Told of every action as it happens (the game journal); none when null.
  void setObserver(PlayObserver* observer) { observer_ = observer; }
  PlayObserver* observer() const { return observer_; }

  // Scoring.
  // Eval: gives each of the first NumDices rolled dice its scoring code (DiceCode).
  void Eval(uint8_t NumDices);

  // Rolling.
  // cmdRoll_Click: the roll action (Roll button, R key, a right click on a row).
  void cmdRoll_Click();
  // RollEm: rolls HowMany dice into places 0 to HowMany - 1 (animated, and sorted when asked) and shows them.
  void RollEm(uint8_t HowMany);
  // Bubble: sorts the first SortHowMany faces of DiceValue into ascending order.
  void Bubble(int16_t SortHowMany);
  // Roll0: one face, 1 to NumSides, from the library's GetCoffee.
  int32_t Roll0(uint8_t NumSides);
  // The roll's final faces for the first HowMany places, drawn at once and
  // each checked as Roll0 checks one.
  void rollFaces(uint8_t HowMany);
  // TPRoll: after a roll, what the player may do next: TurnPhase, the status line, Roll and Pass; a farkle.
  void TPRoll();

  // Setting dice aside and undo. Button: 1 left, 2 right.
  // Picture1_MouseUp: a click on die place `index`: sets its group aside (rolling row) or undoes (kept row).
  void Picture1_MouseUp(int16_t index, int16_t Button, int16_t Shift, float X, float y);
  // picTray1_MouseUp, picTray2_MouseUp: a right click on a row outside its dice rolls.
  void picTray1_MouseUp(int16_t Button, int16_t Shift, float X, float y);
  void picTray2_MouseUp(int16_t Button, int16_t Shift, float X, float y);
  // MoveIt: moves the die at rolling-row place WhichOne into the next free kept slot.
  void MoveIt(uint8_t WhichOne);
  // TPMoveit: after a set-aside, what the player may do next: BankAllowed, TurnPhase, the status line, the buttons.
  void TPMoveit();
  // update_pic_marker: gives the markers the visibility saved when the theme panel opened.
  void update_pic_marker();
  void saveMarkerStates();

  // Ending a turn.
  // cmdPassDice_Click: the pass action: banks the turn (or not), the last round, the next player, the game's end.
  void cmdPassDice_Click();
  // Farkle: announces a farkle; a person's farkle passes the dice itself.
  void Farkle();
  // HowMuchToWin: the points the current player still needs this turn to take the lead (the last round's caption).
  int32_t HowMuchToWin();

  // sts: the status line, shown at once; the lab's board shows no texts, so they are not even sent.
  void sts(std::string_view Message) {
    if (shown_) showStatus(Message);
  }

  bool currentIsComputer() const { return s_.gameInProgress() && s_.current().PlayerIsComputer; }
  // True while an action runs (a roll with its animation and a farkle, a
  // set-aside group, an undo, a pass and everything that runs inside it):
  // until it returns, the dice and the turn are half-way between two states.
  bool moving() const { return moves_ > 0; }
  // True for a computer player at the Ridiculous speed, which skips animations.
  bool ridiculousComputer() const;
  // The last-round caption for the current player.
  const std::string& lastRollCaption();

 private:
  void playEvent(std::string_view eventName) { io_.sounds.playEvent(eventName); }
  void showStatus(std::string_view Message);
  // What only shows goes to a board that is seen; the lab's board is not.
  void showDie(int place, int face) {
    if (shown_) io_.board.showDie(place, face);
  }
  void clearDie(int place) {
    if (shown_) io_.board.clearDie(place);
  }
  void hideAllMarkers();
  void setTurnScoreLabel();
  bool bankAllowedNow() const;
  void undoCurrentRoll(uint8_t slot);
  void setAsideGroup(uint8_t position);
  void tellSetAside(uint8_t place, ScoringCode code, int32_t points, unsigned keptBefore);
  void callAttentionToLastRound();
  // Tells the observer, if there is one, of an action by the current player.
  void tell(PlayEvent::Kind kind, int32_t points = 0, std::span<const int16_t> faces = {}, int8_t place = -1,
            ScoringCode code = {}) {
    if (!observer_) return;
    PlayEvent event;
    event.kind = kind;
    event.seat = s_.WhoTurn;
    event.faces = faces;
    event.place = place;
    event.code = code;
    event.points = points;
    event.turnScore = s_.TurnScore;
    event.total = s_.current().PlayerScore + (kind == PlayEvent::Kind::Bank ? points : 0);
    event.marks = static_cast<uint8_t>(s_.ComputerKeep.mask());
    observer_->played(event);
  }

  // Marks an action as running for as long as it lives.
  class Move {
   public:
    explicit Move(Game& game) : moves_(game.moves_) { ++moves_; }
    ~Move() { --moves_; }
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;

   private:
    int& moves_;
  };

  GameState& s_;
  const PlayOptions& options_;
  GameServices io_;
  const bool shown_;
  GameHooks* hooks_ = nullptr;
  PlayObserver* observer_ = nullptr;
  std::array<bool, 6> savedMarkers_{};
  std::string caption_;
  int moves_ = 0;
  uint32_t passes_ = 0;  // passes so far: a roll can tell whether it passed the dice
};

}  // namespace tp
