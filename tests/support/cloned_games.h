#pragma once
// A big history made quickly: copies of one stored game (its seats, turns and
// figures, not its actions) until the journal lists `total` games, each copy
// begun `spacing` milliseconds after the one before. The copies are newer
// than every game stored before them; store a game after them to have a
// newest one with all its actions.

#include <cstdint>

#include "journal/journal.h"

namespace tp::test {

void cloneGame(journal::Journal& journal, int64_t game, int64_t total, int64_t spacing = 3600000);

}  // namespace tp::test
