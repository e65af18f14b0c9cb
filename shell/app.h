#pragma once
// The program: its own state and the game's, its parts, and the start-up routine Main.

#include <memory>
#include <string>

#include "game/game.h"
#include "game/game_state.h"
#include "game/headless.h"
#include "platform/pacer.h"
#include "platform/prompts.h"
#include "players/computer_players.h"
#include "players/program_random.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/sound_fx.h"
#include "shell/app_state.h"
#include "shell/pipcore_scorepad.h"

namespace tp {

class FrmMain;
class GameFlow;
class HelpPages;
class QtHighScoreWindows;
class UpdatePrompts;
class QtPrompts;
class QtPacer;
class QtErrorHost;
class CrashWatch;
class PipcoreDice;
class OptionsPanel;
class LoadedWavOutput;

// What tests replace: the prompts, the clock, the dice.
struct AppParts {
  Prompts* prompts = nullptr;
  Pacer* pacer = nullptr;
  DieSource* dice = nullptr;
  WavOutput* soundOutput = nullptr;
  // Where the default recordings are read from (a resource folder, or a folder of files).
  std::string soundResources = {};
};

class App final : public ProgramControl {
  // The program's own prompts, clock and dice, unless a test brought its own.
  // Declared first: the references below are bound to them.
  std::unique_ptr<QtPrompts> ownPrompts_;
  std::unique_ptr<QtPacer> ownPacer_;
  std::unique_ptr<PipcoreDice> ownDice_;
  std::unique_ptr<LoadedWavOutput> ownSoundOutput_;
  WavOutput& soundOutput_;
  std::string soundResources_;
  std::unique_ptr<QtErrorHost> errorHost_;
  std::unique_ptr<CrashWatch> crashWatch_;

 public:
  explicit App(AppParts parts = {});
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Module1.Main: prepares paths, the library, the settings, the high scores
  // and the main window, then shows it. False when the game cannot start (its
  // data folder cannot be made; the player has been told why).
  bool Main();
  // Closes every window of the program.
  void Outtahere();

  // ProgramControl
  bool quitting() const override { return appState.Quitting; }
  bool optionsOpen() const override { return appState.OptionsOpen; }
  void requestClose() override;
  [[noreturn]] void endAtOnce() override;

  std::string AppVersionText() const;

  // The welcome window, modal; at most one at a time.
  void showWelcome();
  // The options panel, a child of the main window, made when it first opens.
  OptionsPanel& optionsPanel();

  AppState appState;
  GameState state;
  Prompts& prompts;
  Pacer& pacer;
  DieSource& dice;
  std::unique_ptr<SoundFx> sounds;
  PipcoreScorepad scorepad;
  ProgramRandom random;
  std::unique_ptr<GameSettings> settings;
  std::unique_ptr<HighScores> highScores;
  std::unique_ptr<UpdatePrompts> updates;
  std::unique_ptr<HelpPages> help;
  std::unique_ptr<FrmMain> frmMain;
  std::unique_ptr<QtHighScoreWindows> highScoreWindows;
  std::unique_ptr<Game> game;
  std::unique_ptr<ComputerPlayers> players;
  std::unique_ptr<GameFlow> flow;

 private:
  // What waits until the main window is on screen.
  void afterFirstPaint();
  // A notice about the player's files (a damaged file, a failed write): shown
  // at once, or gathered while start-up holds them.
  void tellPlayer(const std::string& text);
  // Ends the holding: everything gathered, in one message box.
  void showHeldNotices();
  // The default recordings in the temporary folder, written once per run.
  void writeDefaultSoundsOnce();

  OptionsPanel* optionsPanel_ = nullptr;
  bool welcomeOpen_ = false;
  bool defaultSoundsWritten_ = false;
  bool holdNotices_ = false;
  std::string heldNotices_;
};

}  // namespace tp
