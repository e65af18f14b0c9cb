#pragma once
// The program: its start-up routine Main, and the one owner of its parts. It
// makes each part from the few parts it uses, in the order they need each
// other, wires the windows' requests once, and keeps everything to itself:
// no window sees it. (The window tests' fixture looks inside, friend below.)

#include <functional>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "players/computer_players.h"
#include "players/program_random.h"
#include "shell/app_state.h"
#include "shell/pipcore_scorepad.h"

namespace tp {

class BoardView;
class CrashWatch;
class DieSource;
class FrmMain;
class Game;
class GameFlow;
class GameSettings;
class HelpPages;
class HighScores;
class HistoryWindows;
class LoadedWavOutput;
class OptionsPanel;
class Pacer;
class PipcoreDice;
class Prompts;
class QtErrorHost;
class QtHighScoreWindows;
class QtPacer;
class QtPrompts;
class SoundFx;
class UpdatePrompts;
class WavOutput;

namespace journal {
class Journal;
}  // namespace journal

namespace test {
class AppFixture;
}  // namespace test

// What tests replace: the prompts, the clock, the dice, the sound output, and
// the welcome window (counted instead of shown).
struct AppParts {
  Prompts* prompts = nullptr;
  Pacer* pacer = nullptr;
  DieSource* dice = nullptr;
  WavOutput* soundOutput = nullptr;
  // Where the default recordings are read from (a resource folder, or a folder of files).
  std::string soundResources = {};
  std::function<void()> showWelcome = {};
};

class App final : public ProgramControl {
 public:
  explicit App(AppParts parts = {});
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Module1.Main: prepares paths, the library, the settings, the high scores
  // and the main window, then shows it. False when the game cannot start (its
  // data folder cannot be made; the player has been told why).
  bool Main();

 private:
  friend class test::AppFixture;

  // ProgramControl
  bool quitting() const override { return appState_.Quitting; }
  bool optionsOpen() const override { return appState_.OptionsOpen; }
  void requestClose() override;
  [[noreturn]] void endAtOnce() override;

  // The board, the rules and the computer players, the flow of a game, the
  // main window and the windows it asks for, each from its parts.
  void buildWindows();
  // The welcome window, modal; at most one at a time. The main window asks for
  // it at its first activation and from the Help menu (a test's stand-in then
  // only counts the requests).
  void showWelcome();
  // The Statistics window over the journal (a message when there is none).
  void showStatistics();
  // The options panel, a child of the main window, made when it first opens.
  OptionsPanel& optionsPanel();
  // What waits until the main window is on screen: the sounds, then the
  // journal (and the game it may offer to resume), then the welcome window.
  void afterFirstPaint();
  // The game journal, opened once: a damaged one is set aside and a new one
  // started, with one message; null (told once) plays every game unrecorded.
  void openJournal();
  // The welcome window, or its test stand-in; held back while start-up has
  // not yet opened the journal (the first activation may come before the first paint).
  void welcomeRequested();
  // A notice about the player's files (a damaged file, a failed write): shown
  // at once, or gathered while start-up holds them.
  void tellPlayer(const std::string& text);
  // Ends the holding: everything gathered, in one message box.
  void showHeldNotices();
  // The default recordings in the temporary folder, written once per run.
  void writeDefaultSoundsOnce();

  // The program's own prompts, clock and dice, unless a test brought its own.
  // Declared first: the references below are bound to them.
  std::unique_ptr<QtPrompts> ownPrompts_;
  std::unique_ptr<QtPacer> ownPacer_;
  std::unique_ptr<PipcoreDice> ownDice_;
  std::unique_ptr<LoadedWavOutput> ownSoundOutput_;
  WavOutput& soundOutput_;
  std::string soundResources_;
  std::function<void()> welcomeStandIn_;
  std::unique_ptr<QtErrorHost> errorHost_;
  std::unique_ptr<CrashWatch> crashWatch_;

  AppState appState_;
  GameState state_;
  Prompts& prompts_;
  Pacer& pacer_;
  DieSource& dice_;
  PipcoreScorepad scorepad_;
  ProgramRandom random_;
  // The game journal, from the first paint to the end; null before it, and
  // when games are played unrecorded. Declared before everything that reads
  // or writes it (the flow's recorder, the windows App makes for it), which
  // must go before it. A window that reads it is made here, on request, and
  // given journal_.get(): no window sees App.
  std::unique_ptr<journal::Journal> journal_;
  std::unique_ptr<GameSettings> settings_;
  std::unique_ptr<SoundFx> sounds_;
  std::unique_ptr<HighScores> highScores_;
  std::unique_ptr<UpdatePrompts> updates_;
  std::unique_ptr<HelpPages> help_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ComputerPlayers> players_;
  std::unique_ptr<FrmMain> frmMain_;
  // Made before the main window, which asks it for new games; gone before it,
  // as the dialogs it keeps are the main window's.
  std::unique_ptr<GameFlow> flow_;
  std::unique_ptr<QtHighScoreWindows> highScoreWindows_;
  // The History window and the replays on the board; gone before the journal it reads.
  std::unique_ptr<HistoryWindows> history_;
  OptionsPanel* optionsPanel_ = nullptr;
  bool welcomeOpen_ = false;
  bool startUpDone_ = false;
  bool welcomeDue_ = false;
  bool defaultSoundsWritten_ = false;
  bool holdNotices_ = false;
  std::string heldNotices_;
};

}  // namespace tp
