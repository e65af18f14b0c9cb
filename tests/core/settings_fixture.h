#pragma once
// A user data folder and a temporary folder of their own for each settings
// test, with the settings file written and read as real bytes.

#include <filesystem>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "platform/paths.h"
#include "settings/game_settings.h"
#include "settings/ini_info.h"
#include "support/temp_folder.h"

namespace tp::test {

class SettingsFolders {
 public:
  SettingsFolders()
      : home_(root_.path()),
        userData_(GetUserDataPath()),
        tempPath_(temp_.path() + "/"),
        shared_(IniInfo::settingsFileIn(userData_)) {
    // Start-up makes the folder before the settings are read; the settings never do.
    std::filesystem::create_directories(userData_);
  }

  // The user data folder as start-up finds it: $XDG_DATA_HOME/Tumblepip.
  const std::string& userData() const { return userData_; }
  const std::string& tempPath() const { return tempPath_; }
  const IniInfo& shared() const { return shared_; }
  GameState& state() { return state_; }

  // A file below the user data folder, its folders made as needed.
  void put(const std::string& relative, const std::string& bytes) const { root_.write("Tumblepip/" + relative, bytes); }
  std::string path(const std::string& relative) const { return userData_ + "/" + relative; }

  void writeIni(const std::string& bytes) const { put("Tumblepip.ini", bytes); }
  std::string iniText() const { return root_.read("Tumblepip/Tumblepip.ini"); }

  std::unique_ptr<GameSettings> load() {
    return std::make_unique<GameSettings>(shared_.path(), userData_, tempPath_, state_);
  }

 private:
  TempFolder root_;
  TempFolder temp_;
  ScopedDataHome home_;
  std::string userData_;
  std::string tempPath_;
  IniInfo shared_;
  GameState state_;
};

}  // namespace tp::test
