#include "settings/ini_info.h"

#include <sys/stat.h>

#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "settings/ini_document.h"
#include "settings/settings_text_cache.h"
#include "settings/text_util.h"

namespace tp {

namespace {
constexpr std::string_view kExecutableName = "Tumblepip";
}  // namespace

IniInfo::IniInfo(std::string settingsFilePath) : path_(std::move(settingsFilePath)) {}

std::string IniInfo::settingsFileIn(const std::string& userDataPath) {
  std::string path = userDataPath;
  if (!path.ends_with('/')) path += '/';
  return path.append(kExecutableName).append(".ini");
}

std::string IniInfo::ReadInfoValue(std::string_view Key, std::string_view Default) const {
  return trapped(
      "IniInfo.ReadInfoValue(Key,Default)",
      [&] {
        const auto bytes = settings_cache::text(path_);
        if (!bytes) return std::string(Default);
        const auto value = ini::findInfoValue(*bytes, Key);
        if (!value || value->empty()) return std::string(Default);
        return std::string(text::firstCharacters(*value, kMaxValueLength));
      },
      Key, Default);
}

void IniInfo::WriteInfoValue(std::string_view Key, std::string_view Value) const {
  trapped(
      "IniInfo.WriteInfoValue(Key,Value)",
      [&] {
        std::string current;
        if (auto bytes = settings_cache::text(path_)) {
          current = std::move(*bytes);
        } else {
          // A file we cannot read must not be replaced by one holding a single key.
          struct stat st {};
          if (lstat(path_.c_str(), &st) == 0) return;
        }
        const std::string updated = ini::withInfoValue(current, Key, Value);
        if (updated == current) return;  // nothing to change, or a key that cannot be stored
        // A failed write is not reported; the temporary-file rename leaves the old file whole.
        (void)writeFileAtomically(path_, updated);
        settings_cache::forget(path_);
      },
      Key, Value);
}

}  // namespace tp
