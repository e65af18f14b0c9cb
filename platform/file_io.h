#pragma once
// Whole-file reads and crash-safe writes for the settings and high score files,
// and the copies of damaged files kept beside them.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// The bytes of a regular file, or nullopt when it is missing, not a regular
// file (a folder, a pipe that would never end) or cannot be read; `error`, when
// given, then receives the errno (EISDIR or EINVAL for what is not a file).
std::optional<std::string> readWholeFile(const std::string& path, int* error = nullptr);

// Reads a regular file piece by piece, handing each piece to `piece` until it
// returns false or the file ends. Returns 0, or the errno as readWholeFile gives it.
int readFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& piece);

// The size of the regular file at `path` (links followed), nullopt with `error`
// set when there is none (ENOENT), or something else stands there (EISDIR, EINVAL).
std::optional<long long> regularFileSize(const std::string& path, int& error);

// Replaces the file's content with `bytes` through a temporary file in the same
// folder ("<file>.XXXXXX") that is renamed over it, and then syncs the folder, so
// a crash leaves either the old or the new file. A symbolic link is followed and
// its target replaced; the permissions of an existing file are kept, and a file
// without write permission is left alone (EACCES; EROFS on a read-only file
// system). On failure returns the errno, else 0.
int writeFileAtomically(const std::string& path, std::string_view bytes);

// Whether writeFileAtomically(path) could replace the file now: its folder
// takes a new file, and an existing file is not read-only. Nothing is left
// behind. Returns 0 or the errno.
int checkReplaceable(const std::string& path);

// Removes the temporaries that writeFileAtomically left beside the file when the
// program died during a write. Only ours, and only those older than a minute, so
// that a write of another running copy of the game is not disturbed.
void removeStaleTemporaries(const std::string& path);

// The system's words for an errno ("No space left on device").
std::string systemErrorText(int error);

// Where a damaged file is kept: "<path>.damaged-<YYYY-MM-DD>" on the local
// calendar date of `now`, with "-2", "-3" ... after it for later attempts.
std::string damagedCopyName(const std::string& path, std::time_t now, int attempt = 1);

// Keeps a copy of the damaged file at `path` beside it under the first free
// damagedCopyName, never replacing an earlier copy: a second name of the same
// bytes where the file system allows it, else a copy written whole. The file
// itself is left as it is. Returns the copy's path, or nullopt with `error` set.
std::optional<std::string> keepDamagedCopy(const std::string& path, std::time_t now, int& error);

// Moves what stands at `path` (a file, or a folder where a file belongs) aside
// to the first free damagedCopyName, never over an earlier copy, and syncs the
// folder. Returns the new path, or nullopt with `error` set.
std::optional<std::string> moveAside(const std::string& path, std::time_t now, int& error);

}  // namespace tp
