#pragma once
// IniInfo: reads and writes one key of the settings file at a time, in its one
// section "Info". It keeps nothing but the file's path (the file's text is kept
// once for the whole program, see settings_text_cache.h), so any number of
// instances may exist and what one writes the next read of any of them sees.

#include <cstddef>
#include <string>
#include <string_view>

namespace tp {

class IniInfo {
 public:
  // The longest value a read returns, in characters; a longer one is cut.
  static constexpr std::size_t kMaxValueLength = 254;

  explicit IniInfo(std::string settingsFilePath);

  // The settings file of a user data folder: <folder>/Tumblepip.ini.
  static std::string settingsFileIn(const std::string& userDataPath);

  const std::string& path() const { return path_; }

  // The stored value of Key (at most kMaxValueLength characters), or Default
  // when the file, the section or the key is missing or the value is empty.
  std::string ReadInfoValue(std::string_view Key, std::string_view Default) const;

  // Sets Key to Value, creating the file, the section or the key as needed and
  // keeping every other byte of the file (but NUL bytes). A value is stored up
  // to its first line break. A failure leaves the file as it was and is told to
  // the player once a run (unsaved_settings.h).
  void WriteInfoValue(std::string_view Key, std::string_view Value) const;

 private:
  std::string path_;
};

}  // namespace tp
