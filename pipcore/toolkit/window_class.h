#pragma once
// The names under which the library's windows are registered. A class is
// registered while a window of it is open and unregistered when the window is
// gone, so a second registration under the same name means that window is
// still open.

#include "pipcore/scorepad_window.h"

namespace tp::pipcore {

inline constexpr const char* kAboutWin = "about_win";
inline constexpr const char* kCreditsWin = "credits_win";
inline constexpr const char* kScorepadWin = kScorepadWindowClass;

inline constexpr int kRegisterFailed = static_cast<int>(0x80004005u);

// 0, or kRegisterFailed when the name is already registered.
int RegisterWindowClass(const char* className);
void UnregisterWindowClass(const char* className);
bool isWindowClassRegistered(const char* className);

}  // namespace tp::pipcore
