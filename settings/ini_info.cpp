#include "settings/ini_info.h"

#include <cerrno>

#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "settings/ini_document.h"
#include "settings/settings_text_cache.h"
#include "settings/text_util.h"
#include "settings/unsaved_settings.h"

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
        const auto kept = settings_cache::text(path_);
        if (!kept) return std::string(Default);
        const auto value = ini::findInfoValue(kept->text, Key);
        if (!value || value->empty()) return std::string(Default);
        return std::string(text::firstCharacters(*value, kMaxValueLength));
      },
      Key, Default);
}

void IniInfo::WriteInfoValue(std::string_view Key, std::string_view Value) const {
  trapped(
      "IniInfo.WriteInfoValue(Key,Value)",
      [&] {
        if (!ini::storableKey(Key)) return;
        int error = 0;
        std::string current;
        if (auto kept = settings_cache::text(path_, &error)) {
          // The digest of a file too large to keep would lose the rest of the file.
          if (!kept->whole) return reportUnsavedSetting(text::trimBlanks(Key), path_, systemErrorText(EFBIG));
          current = std::move(kept->text);
        } else if (error != ENOENT) {
          // A file we cannot read must not be replaced by one holding a single key.
          return reportUnsavedSetting(text::trimBlanks(Key), path_, systemErrorText(error));
        }
        const std::string updated = ini::withInfoValue(current, Key, Value);
        if (updated == current) return;  // the file already holds the value
        // The temporary-file rename leaves the old file whole when the write fails.
        if (const int failure = writeFileAtomically(path_, updated)) {
          reportUnsavedSetting(text::trimBlanks(Key), path_, systemErrorText(failure));
        }
        settings_cache::forget(path_);
      },
      Key, Value);
}

}  // namespace tp
