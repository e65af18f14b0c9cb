#pragma once
// The whole program for window tests: started by Main in a fresh user data
// folder, with scripted prompts, recorded pauses and seeded dice. The
// program's parts are the program's own; a test looks at them here.

#include <QDialog>
#include <functional>
#include <memory>

#include "game/game.h"
#include "game/headless.h"
#include "journal/journal.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/sound_fx.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/board_view.h"
#include "shell/clickable_label.h"
#include "shell/frm_main.h"
#include "shell/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/options/options_panel.h"
#include "shell/side_panels.h"
#include "shell/update_prompts.h"
#include "support/recording.h"
#include "support/recording_sound.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace tp::test {

// Records pauses without waiting, but lets window events run when asked to.
class GuiTestPacer : public RecordingPacer {
 public:
  void pause(int ms) override;
  void pumpEvents() override;
  void waitForEvents() override;
  // Runs at every pause (a computer player's between two actions, say).
  std::function<void()> onPause;
};

// The program's own parts a test may keep instead of the recording ones.
struct RealParts {
  bool pauses = false;   // the pauses wait for real and paint, as in the game
  bool prompts = false;  // message boxes are real dialogs, waiting for real input
};

class AppFixture {
 public:
  // How Main finds the user data folder. A returning player has answered the
  // hardware question and checked for updates within the week, so start-up
  // asks nothing (unless `prepare` wrote those settings itself); a first start
  // finds no folder at all and asks both questions.
  enum class Start { Returning, First };
  // What the first activation of the game's window does when the settings ask
  // for the welcome window: only count the request (most tests), or show it.
  enum class Welcome { Counted, Shown };

  // `prepare` runs after the data folder exists and before Main (to write a settings file, say).
  explicit AppFixture(const std::function<void(const TempFolder&)>& prepare = {}, Start start = Start::Returning,
                      Welcome welcome = Welcome::Counted, RealParts real = {});
  ~AppFixture();

  // The user data folder and its files.
  std::string userData() const { return data.path() + "/Tumblepip"; }
  std::string dataFile(const std::string& name) const { return userData() + "/" + name; }
  std::string settingsText() const;
  // The temporary folder the default sounds are written to, ending in "/".
  std::string tempPath() const { return runtime.path() + "/tumblepip/"; }

  // Runs `action` on the next modal dialog as soon as it shows (from inside its modal loop).
  static void onNextModal(std::function<void(QDialog*)> action);

  // The program's parts, as a test looks at them and sets up a position.
  GameState& state() const;
  AppState& appState() const;
  GameSettings& settings() const;
  HighScores& highScores() const;
  SoundFx& sounds() const;
  Game& game() const;
  GameFlow& flow() const;
  UpdatePrompts& updates() const;
  HighScoreWindows& highScoreWindows() const;
  FrmMain& mainWindow() const;
  // The board in it: the rules' Board, and what the flow and the options panel see.
  BoardView& board() const;
  // Made when first asked for, as by the program.
  HelpViewer& helpViewer() const;
  OptionsPanel& optionsPanel() const;
  // The welcome window, as the Help menu opens it.
  void showWelcome() const;
  // Runs window events until start-up is over: the first paint, the journal
  // opened (and a game in it offered for resuming), the welcome requested.
  void finishStartUp() const;
  // The game journal start-up opened (null before, or when games go unrecorded).
  journal::Journal* journal() const;

  TempFolder data;
  ScopedDataHome home;
  // The temporary folder of the default sounds, and the recordings the program carries.
  TempFolder runtime;
  ScopedEnv runtimeHome;
  TempFolder recordings;
  RecordingCard sound;
  ScriptedPrompts prompts;
  GuiTestPacer pacer;
  SeededDice dice;
  std::unique_ptr<App> app;
  // Requests for the welcome window while it is only counted.
  int welcomeRequests = 0;
};

}  // namespace tp::test
