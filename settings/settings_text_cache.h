#pragma once
// The settings file's text, read from disk once and kept. Each use compares the
// file's identity (device, inode, size, modification and change times) with
// the one the kept text was read or written under, so a change made from
// outside (another program, another copy of the game, an editor) is read
// again; a file modified so recently that a further change could still hide
// inside the clock's resolution is not kept.

#include <optional>
#include <string>

namespace tp::settings_cache {

// The file's bytes, or nullopt when it is missing or cannot be read.
std::optional<std::string> text(const std::string& path);

// After a write to the file: read it again next time (it has only just
// changed, so its identity is not yet to be trusted).
void forget(const std::string& path);

}  // namespace tp::settings_cache
