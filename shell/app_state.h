#pragma once
// The application's own state, apart from the game: whether it is closing,
// whether the options panel is open, what a window answered, and the folders
// and version fixed at start-up. The App owns the one AppState; the rules
// below the windows see only what their seams pass on (a computer turn asks
// ProgramControl whether the program is closing or the options are open).

#include <string>

namespace tp {

struct AppState {
  // The main window is closing: no computer action may follow.
  bool Quitting = false;
  // The options panel is open: a computer turn waits for it to close.
  bool OptionsOpen = false;
  // The main window has not been activated yet (the welcome window shows then).
  bool FirstActivate = true;
  // What a window tells the code that opened it ("SameGame", "Yes" ...); empty when nothing is pending.
  std::string DialogAnswer;

  // Paths and version, fixed at start-up.
  std::string AppVersionText;
  std::string HelpFilePath;
  std::string UserDataPath;
  std::string g_high_score_path;
  std::string TempPath;
};

}  // namespace tp
