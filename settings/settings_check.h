#pragma once
// The settings file as start-up finds it, before anything reads it. A file that
// cannot be read as it should be (NUL bytes, a value that is not of its key's
// type, a size no settings file reaches, a folder in its place) is kept aside
// as "<name>.damaged-<date>" and rewritten with what could be read; the player
// is told in one message naming the file and the copy. Nothing of this is an
// error report: a damaged file is no fault of the program, and the game goes on.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_keys.h"

namespace tp {

struct SettingsFileCheck {
  // Something stood at the settings file's path.
  bool existed = false;
  // It did, but "HighScoreVersion" could not be read from it: the version rule
  // must not take the missing value for an old high score file.
  bool highScoreVersionLost = false;
  // What to tell the player; empty when the file was in order (or missing).
  std::string notice;
};

SettingsFileCheck checkSettingsFile(const std::string& path, std::time_t now = std::time(nullptr));

// Whether a stored value (as a read returns it) reads as its kind; an empty value reads as the default.
bool storedValueReads(keys::ValueKind kind, std::string_view value);

struct RepairedSettings {
  std::string text;
  std::vector<std::string> keysReset;  // each key whose value did not read, once
};

// The settings text without the values that do not read as their keys' types,
// so that each of those keys takes its default.
RepairedSettings repairedSettings(std::string_view text);

}  // namespace tp
