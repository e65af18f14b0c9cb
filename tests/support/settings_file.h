#pragma once
// The settings file as a player's editor sees it: one key written or read by
// hand, beside the game's own GameSettings (a damaged value the game would
// never write, or a key set before the game starts).

#include <string>
#include <string_view>

#include "settings/game_settings.h"
#include "settings/ini_info.h"

namespace tp::test {

// Writes `value` under `key` in the settings file of the user data folder `folder`.
inline void writeSettingByHand(const std::string& folder, std::string_view key, std::string_view value) {
  IniInfo(GameSettings::fileIn(folder)).WriteInfoValue(key, value);
}

// The value stored under `key`, or `absent` when there is none.
inline std::string settingByHand(const std::string& folder, std::string_view key, std::string_view absent = "") {
  return IniInfo(GameSettings::fileIn(folder)).ReadInfoValue(key, absent);
}

}  // namespace tp::test
