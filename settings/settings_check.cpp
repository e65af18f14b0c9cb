/*
 * Judges the settings file at a path and turns the finding into a result for start-up, with a
 * notice when the player must be told something. checkSettingsFile gets the text, whole or as a
 * digest, and hands it to repairedSettings, which drops the values storedValueReads rejects. When
 * something was lost, the damaged file is copied first; only with that copy in place is the
 * original overwritten and the cached text dropped. Where a notice says that changes are not
 * saved, the unsaved-settings message is marked as told, so the player does not hear it twice.
 */
#include "settings/settings_check.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/file_io.h"
#include "platform/shown_text.h"
#include "settings/ini_digest.h"
#include "settings/ini_document.h"
#include "settings/ini_info.h"
#include "settings/settings_text_cache.h"
#include "settings/text_util.h"
#include "settings/unsaved_settings.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {

// The value of Key as a read returns it: at most IniInfo::kMaxValueLength characters.
std::optional<std::string_view> storedValue(std::string_view text, std::string_view key) {
  const auto value = ini::findInfoValue(text, key);
  if (!value) return std::nullopt;
  // The cut comes before any check, so a value is judged by the same characters a read hands out.
  return text::firstCharacters(*value, IniInfo::kMaxValueLength);
}

std::string joinedKeys(const std::vector<std::string>& names) {
  std::string joined;
  // The separator depends on joined still being empty, so two names give "A, B" and an empty list
  // gives an empty text.
  for (const std::string& name : names) joined.append(joined.empty() ? "" : ", ").append(name);
  return joined;
}

SettingsFileCheck notAFile(const std::string& path, std::time_t now) {
  // Something stood there but no key can be read from it, so the high score version counts as lost
  // too.
  SettingsFileCheck check{true, true, {}};
  int error = 0;
  if (const auto moved = moveAside(path, now, error)) {
    check.notice = withArgs(translate("Settings",
                                      "In place of the settings file %1 there was a folder or something else that "
                                      "is not a file. It has been moved to %2, and the game starts with its "
                                      "default settings."),
                            {path, *moved});
  } else {
    check.notice = withArgs(translate("Settings",
                                      "In place of the settings file %1 there is a folder or something else that is "
                                      "not a file, and it could not be moved aside (%2). The game starts with its "
                                      "default settings, and settings changed now are not saved."),
                            {path, systemErrorText(error)});
    // Only the failed move sets this. After a successful one the path is free for a new file, and
    // a later failed save is still news to the player.
    unsavedSettingsAlreadyTold();
  }
  return check;
}

SettingsFileCheck unreadable(const std::string& path, int error) {
  // The notice already says that changes are not saved, so the first key that fails to save must
  // not bring a second message.
  unsavedSettingsAlreadyTold();
  return {true, true,
          withArgs(translate("Settings",
                             "The settings file %1 cannot be read (%2). The game starts with its default settings "
                             "and leaves the file as it is; settings changed now are not saved."),
                   {path, systemErrorText(error)})};
}

}  // namespace

bool storedValueReads(keys::ValueKind kind, std::string_view value) {
  // Blanks alone count as empty. They must pass before the switch, because booleanOf and
  // wholeNumberOf find no value in an empty text.
  if (text::trimBlanks(value).empty()) return true;
  switch (kind) {
    case keys::ValueKind::Boolean: return booleanOf(value).has_value();
    case keys::ValueKind::WholeNumber: return wholeNumberOf(value).has_value();
    case keys::ValueKind::WideWholeNumber: return wholeNumber64Of(value).has_value();
    case keys::ValueKind::PlayerCount: {
      // The new-game dialog has a row for one to eight players, and reads a word as one.
      const auto count = wholeNumberOf(value);
      // wholeNumberOf rounds a half to the even neighbour, so "8.5" gives 8 and passes, while
      // "0.5" gives 0 and does not.
      return !count || (*count >= 1 && *count <= 8);
    }
  }
  // Reached only by a kind outside the cases above; its value is left alone.
  return true;
}

RepairedSettings repairedSettings(std::string_view text) {
  RepairedSettings repaired{std::string(text), {}};
  for (const keys::TypedKey& typed : keys::kTypedKeys) {
    // A later line of the same key may come forward once the first is gone.
    while (true) {
      const auto value = storedValue(repaired.text, typed.key);
      // The loop ends once the key has no value or one that reads, so it relies on withoutInfoKey
      // removing what findInfoValue has just found. With a player count of 12 followed by a second
      // line of 4, the 12 goes and the 4 stays.
      if (!value || storedValueReads(typed.kind, *value)) break;
      // A repeated key can fail several times, but the player should read its name once.
      if (std::find(repaired.keysReset.begin(), repaired.keysReset.end(), typed.key) == repaired.keysReset.end()) {
        repaired.keysReset.emplace_back(typed.key);
      }
      repaired.text = ini::withoutInfoKey(repaired.text, typed.key);
    }
  }
  return repaired;
}

SettingsFileCheck checkSettingsFile(const std::string& path, std::time_t now) {
  int error = 0;
  const std::optional<long long> size = regularFileSize(path, error);
  if (!size) {
    if (error == ENOENT) return {};
    // Only these codes lead to moving the thing at the path aside; after other errors it stays
    // where it is.
    if (error == EISDIR || error == EINVAL) return notAFile(path, now);
    return unreadable(path, error);
  }

  // The text as the store reads it, and whether the bytes hold more than that.
  std::string text;
  bool damaged = false;
  if (*size > static_cast<long long>(ini::kKeptWhole)) {
    std::optional<std::string> digest = ini::digestOfFile(path, error);
    if (!digest) return unreadable(path, error);
    text = std::move(*digest);
    // Set even if every value in the digest reads, so a file beyond the bound is always treated as
    // one to copy and rewrite.
    damaged = true;
  } else {
    const std::optional<std::string> bytes = readWholeFile(path, &error);
    if (!bytes) return unreadable(path, error);
    text = ini::readableText(*bytes);
    // readableText leaves out the NUL bytes, so comparing lengths is enough: 500 bytes with 2 NULs
    // give 498.
    damaged = text.size() != bytes->size();
  }
  RepairedSettings repaired = repairedSettings(text);
  damaged = damaged || !repaired.keysReset.empty();
  if (!damaged) return {true, false, {}};

  SettingsFileCheck check;
  check.existed = true;
  // Looked up in the repaired text, so a version the repair took out counts as lost just like a
  // missing or empty one.
  check.highScoreVersionLost = storedValue(repaired.text, keys::HSVersion.key).value_or("").empty();
  std::string reset;
  if (!repaired.keysReset.empty()) {
    // The leading space joins this to the finished sentence before it. When only bytes were lost,
    // reset stays empty and adds nothing.
    reset.append(" ").append(
        withArgs(translate("Settings", "These are back to their defaults: %1."), {joinedKeys(repaired.keysReset)}));
  }
  const std::optional<std::string> copy = keepDamagedCopy(path, now, error);
  // Without a copy the file is the only record of what it held, so this path returns before the
  // write.
  if (!copy) {
    check.notice = withArgs(translate("Settings",
                                      "The settings file %1 is damaged, and no copy of it could be made (%2). The "
                                      "settings that could be read are used."),
                            {path, systemErrorText(error)}) +
                   reset;
    return check;
  }
  check.notice = withArgs(translate("Settings",
                                    "The settings file %1 was damaged. It has been copied to %2, and the "
                                    "settings that could be read are kept."),
                          {path, *copy}) +
                 reset;
  // A nonzero result is the error number. The notice about the copy still holds then, so the
  // failure is added to it.
  if (const int failure = writeFileAtomically(path, repaired.text)) {
    check.notice.append(" ").append(
        withArgs(translate("Settings", "The file itself could not be repaired (%1)."), {systemErrorText(failure)}));
  }
  // The cache may hold the text from before the repair. Forgetting it after a failed write as well
  // costs at most another read.
  settings_cache::forget(path);
  return check;
}

}  // namespace tp
