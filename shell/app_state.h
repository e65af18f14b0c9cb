#pragma once
// The application's own state, apart from the game: whether it is closing,
// whether the options panel is open, what the next new game is to be, and the folders
// and version fixed at start-up. The App owns the one AppState; the rules
// below the windows see only what their seams pass on (a computer turn asks
// ProgramControl whether the program is closing or the options are open).

#include <string>

namespace tp {

// What a game's end or a key asks the next new game to be: a choice of the
// congratulations window, or Shift+F2's restart with the saved setup; None
// when nothing is pending. Whoever acts on it sets it back to None.
enum class DialogAnswer {
  None,
  // The congratulations window: the same setup again at once, a different
  // setup in the dialog, or the end of the program.
  SameGame,
  DifferentGame,
  Quit,
  // Shift+F2: a new game with the saved setup at once, without asking.
  RestartGame,
};

struct AppState {
  // The main window is closing: no computer action may follow.
  bool Quitting = false;
  // The options panel is open: a computer turn waits for it to close.
  bool OptionsOpen = false;
  // The main window has not been activated yet (the welcome window shows then).
  bool FirstActivate = true;
  // The next new game's mode (above).
  tp::DialogAnswer DialogAnswer = tp::DialogAnswer::None;

  // Paths and version, fixed at start-up.
  std::string AppVersionText;
  std::string HelpFilePath;
  std::string UserDataPath;
  std::string g_high_score_path;
  std::string TempPath;
};

}  // namespace tp
