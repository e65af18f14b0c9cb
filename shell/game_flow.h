#pragma once
// The flow of a game, from its setup to its end: the one object that starts
// games and hears that they are over. Every way into a new game comes here:
// F2 and the Game menu's "New Game", the board's "New Game" button, Shift+F2
// (the saved setup, without asking), and the congratulations window's "Same
// Game" and "Different Game". Windows only answer it: the new-game dialog
// gives back Play or Cancel and the setup to play, the congratulations window
// the player's choice.
//
// The moments of a game, each in one place here, where whatever follows a
// game (a journal recording it, resuming one at start-up) plugs in:
//   - a game begins:       play(), once the rules, the scorepad and the board
//                          are set for its first turn: the journal begins
//                          recording it;
//   - each action:         the rules tell the flow (it is their PlayObserver),
//                          which hands it to the game's recorder;
//   - a game ends:         GameOver(), from the rules when the last round is
//                          over: the journal keeps it finished;
//   - a game is given up:  mnuNewGame_Click() when "Quit?" is answered Yes for a
//                          new game: the journal keeps it abandoned. The main
//                          window closing (quitGameConfirmed()) leaves it
//                          unfinished, to be offered at the next start;
//   - a game resumed:      resumeUnfinishedGame() at start-up, before the
//                          welcome window.
//
// It is also the rules' GameHooks: the high score offers and the computer
// turns that a pass hands over go through it.

#include <QCoreApplication>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/play_events.h"
#include "game/services.h"
#include "shell/game_setup.h"

class QWidget;

namespace tp {

struct AppState;
class Board;
class BoardLook;
class ComputerPlayers;
class FrmNewGame;
class Game;
class GameSettings;
class HighScores;
class Pacer;
class ProgramControl;
class Prompts;

namespace journal {
class GameRecorder;
class Journal;
struct Resumed;
}  // namespace journal

class GameFlow final : public GameHooks, public PlayObserver {
  Q_DECLARE_TR_FUNCTIONS(tp::GameFlow)

 public:
  struct Parts {
    GameState& state;
    AppState& app;
    Game& game;
    ComputerPlayers& players;
    // The board as the rules see it and as the flow sets it between games;
    // its window owns the flow's dialogs.
    Board& board;
    BoardLook& look;
    QWidget& boardWidget;
    Scorepad& scorepad;
    HighScores& highScores;
    GameSettings& settings;
    Prompts& prompts;
    Pacer& pacer;
    SoundEffects& sounds;
    // To close the main window when the player quits after a game.
    ProgramControl& program;
  };

  explicit GameFlow(Parts parts);
  ~GameFlow() override;
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  // The new-game request (F2, the Game menu, the end of a game): a game in
  // progress is given up first, after "Quit?" unless a restart asks nothing;
  // then the new-game dialog, or a restart played at once.
  void mnuNewGame_Click();
  // Shift+F2: a new game with the saved setup at once, without asking.
  void restartWithSavedSetup();
  // The board's "New Game" button, shown while no game is set up.
  void ARCmdNewGame_Click();

  // The game journal, once start-up has opened it (null: games are played
  // unrecorded). The flow records every game into it.
  void setJournal(journal::Journal* journal) { journal_ = journal; }
  // What the congratulations window's F4 opens while there is a journal: the History, over it.
  void setHistoryOpener(std::function<bool(QWidget& over)> opener) { historyOpener_ = std::move(opener); }
  journal::Journal* journal() const { return journal_; }

  // Start-up, before the welcome window: a game the journal holds unfinished
  // (a crash, a kill, a power cut, the window closed mid-game) is offered:
  // "Resume the game in progress?". Yes rebuilds its position on the board
  // and the scorepad by replaying its actions through the rules; No keeps it
  // abandoned. True when a game was resumed: then goOnWithResumedGame().
  bool resumeUnfinishedGame();
  // The resumed game goes on: a computer player's turn is played on, a last
  // round that was over ends the game; a person's turn waits for the person.
  void goOnWithResumedGame();

  // PlayObserver: each action of the game in progress, to its recorder.
  void played(const PlayEvent& event) override;

  // The main window is closing: with a game in progress the player is asked
  // "Quit?"; true when the game may end (no game, or the answer Yes).
  bool quitGameConfirmed();

  // GameHooks: a person's banked turn offered to the list (unless the coach
  // helped in it), the end of the game, a computer turn after a pass.
  void UpdateHSTS(const std::string& name, int32_t score) override;
  void GameOver() override;
  void computerTurnAfterPass() override;

  // The new-game dialog while it is loaded (it stays loaded after Play), and
  // its unloading, as its Cancel does: the next showing loads it afresh.
  FrmNewGame* newGameDialog() const { return dialog_.get(); }
  void unloadNewGameDialog();

 private:
  // Shows the new-game dialog modally, or plays at once for a restart
  // ("Same Game", Shift+F2) without showing it.
  void showNewGameDialog();
  // Starts the game `setup` describes: the rules, the scorepad, the board;
  // then the first player's turn if a computer player moves first.
  void play(const GameSetup& setup);
  // Asks "Quit?" about the game in progress.
  bool askQuit();
  // The journal's part in a game: a new recording, its end, its giving up.
  void startRecording();
  void finishRecording();
  void abandonRecording();
  // The board, the scorepad and the recorder of a game the journal rebuilt.
  void showResumed(journal::Resumed& resumed);

  Parts p_;
  std::unique_ptr<FrmNewGame> dialog_;
  journal::Journal* journal_ = nullptr;
  std::function<bool(QWidget& over)> historyOpener_;
  // Records the game in progress; null outside a game and when it goes unrecorded.
  std::unique_ptr<journal::GameRecorder> recorder_;
  // The seats the recorder has been told the coach advised.
  std::array<bool, kPlayerRows> toldCoached_{};
  bool gameOverDue_ = false;
};

}  // namespace tp
