#pragma once
// The lab and game files: a game file (history/game_file.h) replayed
// through the rules and checked against its recorded end (--replay FILE).

#include <cstdio>
#include <string>

namespace tp::lab {

// Reads the game file at `file` (refusing a malformed one with its reason on
// the standard error), replays it and prints the outcome to `out`. Returns the
// exit status: 0 when it replays and ends as recorded, 1 otherwise.
int replayGameFile(const std::string& file, std::FILE* out);

}  // namespace tp::lab
