#pragma once
// Games of three computer players in the real main window (offscreen), one
// after another: the new-game dialog's Play, then "Same Game" after each.

#include <functional>

#include "support/app_fixture.h"

namespace tp::bench {

// Plays `games` games; `gameOver(k)` runs as game k (from 0) ends, from the
// congratulations window, before the next game starts. "Quit" follows the
// last. Returns how many games were played.
long playWindowGames(test::AppFixture& f, long games, const std::function<void(long game)>& gameOver);

}  // namespace tp::bench
