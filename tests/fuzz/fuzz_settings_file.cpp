// The settings file as start-up finds it, NUL bytes and all: the digest that
// reads a large file as it streams past finds what the whole text holds,
// whatever pieces the file arrives in; the repair leaves every value of its
// key's type and every other key as it was; and the start-up check keeps a
// copy of a damaged file byte for byte, leaves a file the next check finds in
// order, and the preferences then load without an error report.
// Input: the file's bytes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "game/game_state.h"
#include "platform/file_io.h"
#include "settings/game_settings.h"
#include "settings/ini_digest.h"
#include "settings/ini_document.h"
#include "settings/ini_info.h"
#include "settings/settings_check.h"
#include "settings/text_util.h"

namespace {

using namespace tp;

// The keys of the first [Info] section and its line lengths, as the reader takes them.
struct KeyLine {
  std::string key;
  size_t length;
};

std::vector<KeyLine> infoKeys(std::string_view text) {
  std::vector<KeyLine> keys;
  bool inside = false;
  size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    if (const auto name = ini::sectionNameOf(line)) {
      if (inside) break;
      inside = text::equalsIgnoringCase(*name, ini::kSection);
      continue;
    }
    if (!inside) continue;
    if (const auto key = ini::keyOf(line)) keys.push_back({std::string(*key), line.size()});
  }
  return keys;
}

std::optional<std::string> asRead(std::string_view text, std::string_view key) {
  const auto value = ini::findInfoValue(text, key);
  if (!value) return std::nullopt;
  return std::string(text::firstCharacters(*value, IniInfo::kMaxValueLength));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::refuseInsteadOfEnding();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string readable = ini::readableText(bytes);
  FUZZ_CHECK(readable.find('\0') == std::string::npos);

  // The digest, fed in pieces of one to seven bytes, finds what the text holds.
  ini::InfoDigest digest;
  for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece % 7 + 1) {
    digest.feed(bytes.substr(at, piece));
  }
  const std::string digested = digest.finish();
  for (const KeyLine& line : infoKeys(readable)) {
    if (line.length > ini::kDigestLine) continue;  // a digest keeps a line only so far
    FUZZ_CHECK(asRead(digested, line.key) == asRead(readable, line.key));
  }

  // The repair: every typed value reads, repairing again changes nothing, other keys stay.
  const RepairedSettings repaired = repairedSettings(readable);
  for (const keys::TypedKey& typed : keys::kTypedKeys) {
    if (const auto value = asRead(repaired.text, typed.key)) FUZZ_CHECK(storedValueReads(typed.kind, *value));
  }
  FUZZ_CHECK(repairedSettings(repaired.text).text == repaired.text);
  for (const KeyLine& line : infoKeys(readable)) {
    bool typed = false;
    for (const keys::TypedKey& t : keys::kTypedKeys) typed = typed || text::equalsIgnoringCase(t.key, line.key);
    if (!typed) FUZZ_CHECK(asRead(repaired.text, line.key) == asRead(readable, line.key));
  }

  // Start-up: a copy of a damaged file, byte for byte; then a file in order.
  const std::string folder = fuzz::scratchFolder() + "/settings";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/Tumblepip.ini";
  fuzz::writeFile(path, bytes);
  const std::time_t now = std::time(nullptr);
  const SettingsFileCheck check = checkSettingsFile(path, now);
  FUZZ_CHECK(check.existed);
  if (!check.notice.empty()) FUZZ_CHECK(readWholeFile(damagedCopyName(path, now)) == std::string(bytes));
  FUZZ_CHECK(checkSettingsFile(path, now).notice.empty());
  FUZZ_CHECK(!check.highScoreVersionLost || !asRead(repaired.text, keys::HSVersion.key).has_value() ||
             asRead(repaired.text, keys::HSVersion.key)->empty());

  GameState state;
  try {
    const GameSettings settings(path, folder, folder + "/", state);
    (void)settings;
  } catch (const fuzz::Refused&) {
    FUZZ_CHECK(false);  // a damaged file is no fault of the program
  }
  return 0;
}
