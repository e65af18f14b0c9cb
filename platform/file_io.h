#pragma once
// Whole-file reads and crash-safe writes for the settings and high score files.

#include <optional>
#include <string>
#include <string_view>

namespace tp {

// The file's bytes, or nullopt when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file's content with `bytes` through a temporary file in the same
// folder that is renamed over it, so a crash leaves either the old or the new
// file. A symbolic link is followed and its target replaced; the permissions of
// an existing file are kept. On failure returns the errno, else 0.
int writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tp
