// Module1: the program's start-up and the places where its parts meet.

#include "shell/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_in.h"
#include "diagnostics/exception_filter.h"
#include "diagnostics/trap.h"
#include "game/game.h"
#include "journal/journal.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/pipcore_binding.h"
#include "platform/player_notices.h"
#include "platform/shown_text.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/settings_check.h"
#include "settings/sound_fx.h"
#include "settings/unsaved_settings.h"
#include "shell/board_view.h"
#include "shell/crash_watch.h"
#include "shell/frm_main.h"
#include "shell/frm_welcome.h"
#include "shell/game_flow.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/history/history_windows.h"
#include "shell/options/options_panel.h"
#include "shell/pipcore_dice.h"
#include "shell/qt_error_host.h"
#include "shell/qt_pacer.h"
#include "shell/qt_prompts.h"
#include "shell/scores/high_score_windows.h"
#include "shell/screen_fit.h"
#include "shell/side_panels.h"
#include "shell/sounds/default_sounds.h"
#include "shell/sounds/loaded_wav_output.h"
#include "shell/statistics/frm_statistics.h"
#include "shell/update_prompts.h"
#include "shell/version.h"

namespace tp {

namespace {
constexpr int32_t kCurrentHighScoreVersion = 3;

// Returns the part the caller supplied, or creates one and leaves it in own. An own pointer that
// stays null therefore means the part came from outside, which afterFirstPaint relies on. The
// reference is valid only as long as whichever object it refers to.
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
      welcomeStandIn_(std::move(parts.showWelcome)),
      prompts_(chosen<Prompts>(parts.prompts, ownPrompts_)),
      pacer_(chosen<Pacer>(parts.pacer, ownPacer_)),
      dice_(chosen<DieSource>(parts.dice, ownDice_)) {
  errorHost_ = std::make_unique<QtErrorHost>(prompts_);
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
  prompts_.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

void App::showHeldNotices() {
  holdNotices_ = false;
  if (heldNotices_.empty()) return;
  const std::string text = std::move(heldNotices_);
  heldNotices_.clear();
  tellPlayer(text);
}

bool App::Main() {
  return trapped("Module1.Main", [&] {
    InstallExceptionFilter();
    setCrashReportFolder(GetTmpPath());
    crashWatch_ = std::make_unique<CrashWatch>();
    appState_.AppVersionText = programVersionText();
    setReportedVersion(appState_.AppVersionText);
    appState_.HelpFilePath = programFolder() + "/" + std::string(help::kHelpFileName);
    help_ = std::make_unique<HelpPages>(appState_.HelpFilePath);
    appState_.UserDataPath = GetUserDataPath();
    // Without a folder of its own the game would write its files into "/".
    if (appState_.UserDataPath.empty()) {
      raise(err::PathNotFound,
            "Tumblepip has no folder for its settings and high scores: neither XDG_DATA_HOME nor HOME "
            "names one. Set HOME and start the game again.");
    }
    // No installer makes the user's folder here: the first start does. Without
    // it the game can keep nothing, which the player hears before any question.
    int folderError = 0;
    if (!prepareUserDataFolder(appState_.UserDataPath, shippedDataFolder(), &folderError)) {
      const char* problem =
          folderError == ENOTDIR
              ? QT_TRANSLATE_NOOP("App",
                                  "Tumblepip keeps its settings and high scores in the folder %1, but a file stands "
                                  "in its place. Move or rename that file, then start Tumblepip again.")
              : QT_TRANSLATE_NOOP("App",
                                  "Tumblepip cannot create the folder %1 for its settings and high scores: %2. "
                                  "Start Tumblepip again once the folder can be made.");
      prompts_.messageBox(withArgs(QCoreApplication::translate("App", problem).toStdString(),
                                   {appState_.UserDataPath, systemErrorText(folderError)}),
                          MsgButtons::Ok, MsgIcon::Critical);
      return false;
    }
    appState_.g_high_score_path = appState_.UserDataPath + "/highscores.dat";
    const std::string settingsFile = GameSettings::fileIn(appState_.UserDataPath);
    // Left behind by a write that a crash cut short.
    removeStaleTemporaries(appState_.g_high_score_path);
    removeStaleTemporaries(settingsFile);
    // A new run: its first setting that cannot be saved is told again.
    rearmUnsavedSettings();
    holdNotices_ = true;
    const SettingsFileCheck settingsCheck = checkSettingsFile(settingsFile);
    if (!settingsCheck.notice.empty()) tellPlayer(settingsCheck.notice);

    Pipcore& library = pipcore();
    library.SetAppPath(appState_.UserDataPath);
    library.SetAppName("Tumblepip");
    library.SetAppVersion(appState_.AppVersionText);

    settings_ = std::make_unique<GameSettings>(settingsFile, appState_.UserDataPath, GetTmpPath(), state_);
    sounds_ = std::make_unique<SoundFx>(*settings_, soundOutput_);
    highScores_ = std::make_unique<HighScores>(appState_.g_high_score_path, *settings_, prompts_);
    updates_ = std::make_unique<UpdatePrompts>(prompts_, *settings_, *this);

    updates_->ScanSystem();
    if (updates_->UpdateCheckDue()) {
      updates_->CheckForUpgrade();
      settings_->setLastUpdateCheck(library.utilGetTime());
    }
    if (settings_->HSVersion() < kCurrentHighScoreVersion) {
      // A settings file that lost the version says nothing about the high score file: it is kept.
      if (!settingsCheck.highScoreVersionLost) highScores_->resetToDefaults();
      // Asked again at the next start when the defaults could not be written.
      if (!highScores_->unsaved()) settings_->setHSVersion(kCurrentHighScoreVersion);
    }
    appState_.Quitting = false;
    random_.reseed(secondsSinceMidnight());
    appState_.OptionsOpen = false;
    appState_.TempPath = GetTmpPath();
    sounds_->beforeFirstSound = [this] { writeDefaultSoundsOnce(); };

    // Drawn smaller where the screen is too small for the main window as designed.
    fitLayoutToScreen();
    buildWindows();
    frmMain_->Form_Load();

    for (int i = 0; i < 6; ++i) {
      state_.DiceCode[i] = ScoringCode::nothing();
      state_.DiceInPlay[i] = false;
      state_.KeptFilled[i] = false;
    }
    state_.TurnScore = 0;
    state_.WentOutPlayer = kNoPlayer;
    state_.WhoTurn = kNoPlayer;
    scorepad_.setActivePlayer(kNoPlayer);
    showHeldNotices();
    frmMain_->show();
    return true;
  });
}

// The board comes first: the rules show themselves on it, and the flow of a
// game sets it between games. The main window adopts it and asks the flow for
// new games; what it asks of the program's other windows is wired here, once.
void App::buildWindows() {
  auto* board = new BoardView(PictureCache(QString::fromStdString(appState_.TempPath)), *settings_);
  game_ = std::make_unique<Game>(state_, settings_->playOptions(),
                                 GameServices{*board, pacer_, dice_, prompts_, *sounds_, scorepad_});
  players_ = std::make_unique<ComputerPlayers>(*game_, *this, random_);
  flow_ = std::make_unique<GameFlow>(GameFlow::Parts{state_, appState_, *game_, *players_, *board, *board, *board,
                                                     scorepad_, *highScores_, *settings_, prompts_, pacer_, *sounds_,
                                                     *this});
  game_->setHooks(flow_.get());
  frmMain_ =
      std::make_unique<FrmMain>(board, FrmMain::Parts{appState_, *game_, *flow_, *settings_, *highScores_, *help_,
                                                      *updates_, scorepad_, prompts_, appState_.AppVersionText});
  scorepad_.setOwner(static_cast<QWidget*>(frmMain_.get()));
  highScoreWindows_ = std::make_unique<QtHighScoreWindows>(*frmMain_, *settings_, *highScores_, prompts_);
  highScores_->setWindows(highScoreWindows_.get());

  FrmMain* window = frmMain_.get();
  QObject::connect(window, &FrmMain::welcomeRequested, window, [this] { welcomeRequested(); });
  QObject::connect(window, &FrmMain::optionsRequested, window, [this] { optionsPanel().cmdOptions_Click(); });
  QObject::connect(window, &FrmMain::optionsCancelRequested, window,
                   [this] { optionsPanel().ARCmdCancelOptions_Click(); });
  QObject::connect(window, &FrmMain::highRollersRequested, window, [this] { highScoreWindows_->showHighRollers(); });
  QObject::connect(window, &FrmMain::statisticsRequested, window, [this] { showStatistics(); });
  history_ = std::make_unique<HistoryWindows>(
      BoardReplay::Parts{*frmMain_, *board, *board, scorepad_, pacer_, *sounds_, dice_, prompts_, state_}, *settings_,
      [this] { return journal_.get(); });
  QObject::connect(window, &FrmMain::historyRequested, window, [this] { history_->showHistory(*frmMain_); });
  flow_->setHistoryOpener([this](QWidget& over) { return history_->showHistory(over, std::nullopt, true); });
  QObject::connect(window, &FrmMain::firstPainted, window, [this] { afterFirstPaint(); });
}

void App::welcomeRequested() {
  if (!startUpDone_) {
    welcomeDue_ = true;
    return;
  }
  if (welcomeStandIn_)
    welcomeStandIn_();
  else
    showWelcome();
}

void App::showWelcome() {
  // The game's window may be activated again while the welcome window is up.
  if (welcomeOpen_) return;
  welcomeOpen_ = true;
  FrmWelcome window(*frmMain_, *settings_, *help_, prompts_, *updates_);
  window.Form_Load();
  window.exec();
  welcomeOpen_ = false;
  // Its last box ("... will no longer be displayed") leaves the window manager no window to
  // give the keyboard back to: the board takes it.
  if (!QApplication::activeModalWidget() && frmMain_->isVisible()) {
    frmMain_->activateWindow();
    frmMain_->setFocus();
  }
}

void App::showStatistics() {
  if (!journal_) {
    prompts_.messageBox(QCoreApplication::translate("App",
                                                    "The statistics are read from the game journal, which "
                                                    "could not be opened: the games are not being recorded.")
                            .toStdString(),
                        MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // Made for each showing and gone before the journal.
  FrmStatistics window(frmMain_.get(), *journal_, prompts_);
  window.exec();
}

OptionsPanel& App::optionsPanel() {
  if (!optionsPanel_) {
    optionsPanel_ = new OptionsPanel(
        {frmMain_->board(), frmMain_->sidePanels(), *game_, *settings_, *sounds_, pacer_, prompts_, appState_},
        frmMain_.get());
  }
  return *optionsPanel_;
}

// Sounds are ready before the first roll, yet their libraries and recordings
// cost the start nothing.
// The journal too: its integrity check reads the whole file, which the first
// screen need not wait for; a game to resume is offered before the welcome.
void App::afterFirstPaint() {
  writeDefaultSoundsOnce();
  if (ownSoundOutput_) ownSoundOutput_->load();
  openJournal();
  // A resumed game is where the player wanted to be: no welcome over it.
  const bool resumed = flow_->resumeUnfinishedGame();
  startUpDone_ = true;
  if (welcomeDue_) {
    welcomeDue_ = false;
    if (!resumed) welcomeRequested();
  }
  if (resumed) flow_->goOnWithResumedGame();
}

void App::openJournal() {
  trapped("Module1.OpenJournal", [&] {
    journal_ = journal::Journal::open(journal::Journal::fileIn(appState_.UserDataPath), prompts_);
    flow_->setJournal(journal_.get());
  });
}

void App::writeDefaultSoundsOnce() {
  if (defaultSoundsWritten_) return;
  defaultSoundsWritten_ = true;
  writeDefaultSounds(appState_.TempPath, soundResources_);
}

void App::requestClose() { frmMain_->close(); }

// As after a trapped error: no window closes in the usual way.
void App::endAtOnce() {
  errorHost().endProgram();
  // Reached only if endProgram returns; abort then ends the process without running destructors,
  // so ~App does not take part.
  std::abort();
}

}  // namespace tp
