#pragma once
// Whole-file reads and crash-safe writes for the settings and high score files.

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

// Syncs the folder that holds `file`, so that a rename or a new name in it reaches the disk.
// Returns the errno, else 0 (also where the file system cannot sync a folder at all).
int syncFolderOf(const std::string& file);

// Removes the temporaries that writeFileAtomically left beside the file when the
// program died during a write. Only ours, and only those older than a minute, so
// that a write of another running copy of the game is not disturbed.
void removeStaleTemporaries(const std::string& path);

}  // namespace tp
