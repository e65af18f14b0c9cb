#pragma once
// The credits window: the names scroll up from below the scroll area, one
// pixel every 10 ms, and start again from there once they have passed.

#include <cstdint>

namespace tp::pipcore {

// Where the credits start: below the bottom of the window.
inline constexpr int32_t kCreditsStart = 350;

// The scroll offset after one tick, for credits `textHeight` pixels tall: back
// to the start once the text's bottom has risen above 175 pixels.
int32_t nextCreditsOffset(int32_t offset, int32_t textHeight);

// Returns 0 when the window has gone. While a credits window is open, another
// call returns 0 at once.
int32_t showCreditsWindow();

}  // namespace tp::pipcore
