#pragma once
// The chance-to-win tables of the game: for the targets and break-in scores
// the game offers, the ones the build computed (compiled in, read in place,
// nothing to load at start-up); for any other rules, solved at first use.

#include "game/win_chance/win_table.h"

namespace tp::win {

// Lives as long as the program.
const WinTable& winTable(Rules rules);

// True for the rules whose table is compiled in.
bool builtIn(Rules rules);

}  // namespace tp::win
