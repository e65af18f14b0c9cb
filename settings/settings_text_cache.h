#pragma once
// The settings file's text, read from disk once and kept. Each use compares the
// file's identity (device, inode, size, modification and change times) with
// the one the kept text was read or written under, so a change made from
// outside (another program, another copy of the game, an editor) is read
// again; a file modified so recently that a further change could still hide
// inside the clock's resolution is not kept.
//
// The text is what the settings store reads (ini_digest.h): the file without
// its NUL bytes, or, for a file beyond ini::kKeptWhole, the digest of its keys.

#include <optional>
#include <string>

namespace tp::settings_cache {

struct SettingsText {
  std::string text;
  // The text stands for the whole file, so a write may rebuild the file from
  // it; false for the digest of a file too large to keep.
  bool whole = true;
};

// The file's text, or nullopt when it is missing or cannot be read; `error`,
// when given, receives the errno then (ENOENT for a missing file).
std::optional<SettingsText> text(const std::string& path, int* error = nullptr);

// After a write to the file: read it again next time (it has only just
// changed, so its identity is not yet to be trusted).
void forget(const std::string& path);

}  // namespace tp::settings_cache
