#pragma once
// A key the settings file could not take: the player is told once a run which
// key, in which file and why (the system's words: "No space left on device",
// "Read-only file system"), and the game goes on with the value in memory. A
// full disk would otherwise bring one message per key of every new game.

#include <string>
#include <string_view>

namespace tp {

void reportUnsavedSetting(std::string_view key, const std::string& file, const std::string& reason);

// A new run (the program's start; a test): the next failure is told again.
void rearmUnsavedSettings();

// Start-up has already told the player that the file takes no changes this run.
void unsavedSettingsAlreadyTold();

// Whether a failure has been told since the last rearm.
bool unsavedSettingsTold();

}  // namespace tp
