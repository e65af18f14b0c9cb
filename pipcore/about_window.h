#pragma once
// The about window: version, title, the maker's links and rights notice, with
// "Okay" and "Credits".

#include <cstdint>

namespace tp::pipcore {

// Returns when the window has gone: 0 after "Okay", 1 after "Credits".
// While an about window is open, another call returns 0 at once.
int32_t showAboutWindow(const char* version);

}  // namespace tp::pipcore
