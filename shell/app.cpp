// Module1: the program's start-up and the places where its parts meet.

#include "shell/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_in.h"
#include "diagnostics/exception_filter.h"
#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/pipcore_binding.h"
#include "platform/player_notices.h"
#include "platform/shown_text.h"
#include "settings/settings_check.h"
#include "settings/sound_fx.h"
#include "settings/unsaved_settings.h"
#include "shell/crash_watch.h"
#include "shell/frm_main.h"
#include "shell/frm_welcome.h"
#include "shell/game_flow.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/options/options_panel.h"
#include "shell/pipcore_dice.h"
#include "shell/qt_error_host.h"
#include "shell/qt_pacer.h"
#include "shell/qt_prompts.h"
#include "shell/scores/high_score_windows.h"
#include "shell/screen_fit.h"
#include "shell/sounds/default_sounds.h"
#include "shell/sounds/loaded_wav_output.h"
#include "shell/update_prompts.h"
#include "shell/version.h"

namespace tp {

namespace {
constexpr int32_t kCurrentHighScoreVersion = 3;

template <class T, class Own>
T& chosen(T* given, std::unique_ptr<Own>& own) {
  if (given) return *given;
  own = std::make_unique<Own>();
  return *own;
}
}  // namespace

App::App(AppParts parts)
    : soundOutput_(chosen<WavOutput>(parts.soundOutput, ownSoundOutput_)),
      soundResources_(parts.soundResources.empty() ? programSoundResources() : parts.soundResources),
      prompts(chosen<Prompts>(parts.prompts, ownPrompts_)),
      pacer(chosen<Pacer>(parts.pacer, ownPacer_)),
      dice(chosen<DieSource>(parts.dice, ownDice_)) {
  errorHost_ = std::make_unique<QtErrorHost>(prompts);
  if (!parts.prompts) setErrorHost(errorHost_.get());
  setNoticeTeller([this](const std::string& text) { tellPlayer(text); });
}

App::~App() {
  setNoticeTeller({});
  if (&errorHost() == errorHost_.get()) setErrorHost(nullptr);
}

// Start-up gathers what it has to say about the player's files into one box.
void App::tellPlayer(const std::string& text) {
  if (holdNotices_) {
    heldNotices_.append(heldNotices_.empty() ? "" : "\n\n").append(text);
    return;
  }
  prompts.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

void App::showHeldNotices() {
  holdNotices_ = false;
  if (heldNotices_.empty()) return;
  const std::string text = std::move(heldNotices_);
  heldNotices_.clear();
  tellPlayer(text);
}

std::string App::AppVersionText() const { return programVersionText(); }

bool App::Main() {
  return trapped("Module1.Main", [&] {
    InstallExceptionFilter();
    setCrashReportFolder(GetTmpPath());
    crashWatch_ = std::make_unique<CrashWatch>();
    appState.AppVersionText = AppVersionText();
    setReportedVersion(appState.AppVersionText);
    appState.HelpFilePath = programFolder() + "/" + std::string(help::kHelpFileName);
    help = std::make_unique<HelpPages>(appState.HelpFilePath);
    appState.UserDataPath = GetUserDataPath();
    // Without a folder of its own the game would write its files into "/".
    if (appState.UserDataPath.empty()) {
      raise(err::PathNotFound,
            "Tumblepip has no folder for its settings and high scores: neither XDG_DATA_HOME nor HOME "
            "names one. Set HOME and start the game again.");
    }
    // No installer makes the user's folder here: the first start does. Without
    // it the game can keep nothing, which the player hears before any question.
    int folderError = 0;
    if (!prepareUserDataFolder(appState.UserDataPath, shippedDataFolder(), &folderError)) {
      const char* problem =
          folderError == ENOTDIR
              ? QT_TRANSLATE_NOOP("App",
                                  "Tumblepip keeps its settings and high scores in the folder %1, but a file stands "
                                  "in its place. Move or rename that file, then start Tumblepip again.")
              : QT_TRANSLATE_NOOP("App",
                                  "Tumblepip cannot create the folder %1 for its settings and high scores: %2. "
                                  "Start Tumblepip again once the folder can be made.");
      prompts.messageBox(withArgs(QCoreApplication::translate("App", problem).toStdString(),
                                  {appState.UserDataPath, systemErrorText(folderError)}),
                         MsgButtons::Ok, MsgIcon::Critical);
      return false;
    }
    appState.g_high_score_path = appState.UserDataPath + "/highscores.dat";
    const std::string settingsFile = GameSettings::fileIn(appState.UserDataPath);
    // Left behind by a write that a crash cut short.
    removeStaleTemporaries(appState.g_high_score_path);
    removeStaleTemporaries(settingsFile);
    // A new run: its first setting that cannot be saved is told again.
    rearmUnsavedSettings();
    holdNotices_ = true;
    const SettingsFileCheck settingsCheck = checkSettingsFile(settingsFile);
    if (!settingsCheck.notice.empty()) tellPlayer(settingsCheck.notice);

    Pipcore& library = pipcore();
    library.SetAppPath(appState.UserDataPath);
    library.SetAppName("Tumblepip");
    library.SetAppVersion(appState.AppVersionText);

    settings = std::make_unique<GameSettings>(settingsFile, appState.UserDataPath, GetTmpPath(), state);
    sounds = std::make_unique<SoundFx>(*settings, soundOutput_);
    highScores = std::make_unique<HighScores>(appState.g_high_score_path, *settings, prompts);
    updates = std::make_unique<UpdatePrompts>(prompts, *settings, *this);

    updates->ScanSystem();
    if (updates->UpdateCheckDue()) {
      updates->CheckForUpgrade();
      settings->setLastUpdateCheck(library.utilGetTime());
    }
    if (settings->HSVersion() < kCurrentHighScoreVersion) {
      // A settings file that lost the version says nothing about the high score file: it is kept.
      if (!settingsCheck.highScoreVersionLost) highScores->resetToDefaults();
      // Asked again at the next start when the defaults could not be written.
      if (!highScores->unsaved()) settings->setHSVersion(kCurrentHighScoreVersion);
    }
    appState.Quitting = false;
    random.reseed(secondsSinceMidnight());
    appState.OptionsOpen = false;
    appState.TempPath = GetTmpPath();
    sounds->beforeFirstSound = [this] { writeDefaultSoundsOnce(); };

    // Drawn smaller where the screen is too small for the main window as designed.
    fitLayoutToScreen();
    frmMain = std::make_unique<FrmMain>(*this);
    frmMain->showWelcome = [this] { showWelcome(); };
    scorepad.setOwner(static_cast<QWidget*>(frmMain.get()));
    highScoreWindows = std::make_unique<QtHighScoreWindows>(*frmMain, *settings, *highScores, prompts);
    highScores->setWindows(highScoreWindows.get());
    game = std::make_unique<Game>(state, settings->playOptions(),
                                  GameServices{*frmMain, pacer, dice, prompts, *sounds, scorepad});
    players = std::make_unique<ComputerPlayers>(*game, *this, random);
    flow =
        std::make_unique<GameFlow>(GameFlow::Parts{state, appState, *game, *players, *frmMain, *frmMain, *frmMain,
                                                   scorepad, *highScores, *settings, prompts, pacer, *sounds, *this});
    game->setHooks(flow.get());
    frmMain->openOptions = [this] { optionsPanel().cmdOptions_Click(); };
    frmMain->cancelOptions = [this] { optionsPanel().ARCmdCancelOptions_Click(); };
    frmMain->afterFirstPaint = [this] { afterFirstPaint(); };
    frmMain->Form_Load();

    for (int i = 0; i < 6; ++i) {
      state.DiceCode[i] = ScoringCode::nothing();
      state.DiceInPlay[i] = false;
      state.KeptFilled[i] = false;
    }
    state.TurnScore = 0;
    state.WentOutPlayer = kNoPlayer;
    state.WhoTurn = kNoPlayer;
    scorepad.setActivePlayer(kNoPlayer);
    showHeldNotices();
    frmMain->show();
    return true;
  });
}

void App::Outtahere() {
  trapped("Module1.Outtahere", [&] {
    scorepad.close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->close();
    }
  });
}

void App::showWelcome() {
  // The game's window may be activated again while the welcome window is up.
  if (welcomeOpen_) return;
  welcomeOpen_ = true;
  FrmWelcome window(*frmMain, *settings, *help, prompts, *updates);
  window.Form_Load();
  window.exec();
  welcomeOpen_ = false;
}

OptionsPanel& App::optionsPanel() {
  if (!optionsPanel_) optionsPanel_ = new OptionsPanel(*this, *frmMain, frmMain.get());
  return *optionsPanel_;
}

// Sounds are ready before the first roll, yet their libraries and recordings
// cost the start nothing.
void App::afterFirstPaint() {
  writeDefaultSoundsOnce();
  if (ownSoundOutput_) ownSoundOutput_->load();
}

void App::writeDefaultSoundsOnce() {
  if (defaultSoundsWritten_) return;
  defaultSoundsWritten_ = true;
  writeDefaultSounds(appState.TempPath, soundResources_);
}

void App::requestClose() { frmMain->close(); }

// As after a trapped error: no window closes in the usual way.
void App::endAtOnce() {
  errorHost().endProgram();
  std::abort();
}

}  // namespace tp
