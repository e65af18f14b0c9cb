#pragma once
// kill -9 while the high score lists are reset: whenever the process dies, a
// whole high score file must be there, the old lists or the defaults.

namespace tp::bench {

// A child process resets the lists and writes them back again without end;
// it is killed at a random moment `runs` times. True when no run lost the file.
bool soakResetKills(long runs);

// The game itself, started with an old high score file (so that start-up
// resets it) and killed at a random moment of its start `runs` times.
bool soakStartupKills(long runs);

}  // namespace tp::bench
