#pragma once
// A file of the player's that cannot be read as it should is kept beside
// itself as "<name>.damaged-<date>" (the local date, YYYY-MM-DD), or
// "<name>.damaged-<date>-2", "-3" ... when that name is taken: an earlier copy
// is never overwritten. The settings, the high scores and the game journal
// all keep their damaged files this way.

#include <span>
#include <string>
#include <string_view>

namespace tp {

// Today's local date as YYYY-MM-DD.
std::string localDateText();

// The name the damaged copy of `path` takes on `date`; touches nothing. It is
// the first numbered name for which neither the name nor the name followed by
// any of `companions` (such as a database's "-wal") exists.
std::string damagedCopyName(const std::string& path, std::string_view date,
                            std::span<const std::string_view> companions = {});

struct SetAside {
  std::string copy;  // where it went; empty when it could not be set aside
  int error = 0;     // the errno then
  bool done() const { return !copy.empty(); }
};

// Moves whatever stands at `path` (a file, or a folder in a file's place) to
// its damaged-copy name, and each companion that exists (`path` + suffix) to
// the copy's name + the same suffix; a companion that cannot follow is
// removed, so nothing of the old file stays beside the new one. The folder is
// synced.
SetAside moveAsideDamaged(const std::string& path, std::span<const std::string_view> companions = {});

// Copies the file's bytes to its damaged-copy name and syncs it; the file
// itself stays, for its owner to rewrite.
SetAside copyAsideDamaged(const std::string& path);

}  // namespace tp
