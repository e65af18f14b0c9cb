#pragma once
// The people who made the game, as the credits window scrolls them.

#include <string>

namespace tp::pipcore {

// 40 lines: five roles with their names, then where to find the maker.
std::string creditsText();

}  // namespace tp::pipcore
