#pragma once
// Whole-file reads and crash-safe writes for the settings and high score files.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// The file's bytes, or nullopt when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file's content with `bytes` through a temporary file in the same
// folder ("<file>.XXXXXX") that is renamed over it, and then syncs the folder, so
// a crash leaves either the old or the new file. A symbolic link is followed and
// its target replaced; the permissions of an existing file are kept, and a file
// without write permission is left alone (EACCES). On failure returns the errno,
// else 0.
int writeFileAtomically(const std::string& path, std::string_view bytes);

// Where a damaged file is kept: "<path>.damaged-<YYYY-MM-DD>" on the local
// calendar date of `now`, with "-2", "-3" ... after it for later attempts.
std::string damagedCopyName(const std::string& path, std::time_t now, int attempt = 1);

// Moves what stands at `path` (a file, or a folder where a file belongs) aside
// to the first free damagedCopyName, never over an earlier copy, and syncs the
// folder. Returns the new path, or nullopt with `error` set.
std::optional<std::string> moveAside(const std::string& path, std::time_t now, int& error);

// Removes the temporaries that writeFileAtomically left beside the file when the
// program died during a write. Only ours, and only those older than a minute, so
// that a write of another running copy of the game is not disturbed.
void removeStaleTemporaries(const std::string& path);

}  // namespace tp
