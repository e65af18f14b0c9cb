#pragma once
// The words a window leaves in DialogAnswer for the code that opened it.

#include <string_view>

namespace tp::answer {

// The congratulations window: play again with the same setup, set up a
// different game, or end the program.
inline constexpr std::string_view SameGame = "SameGame";
inline constexpr std::string_view DifferentGame = "DifferentGame";
inline constexpr std::string_view Quit = "Quit";
// Shift+F2: a new game with the saved setup at once, without asking.
inline constexpr std::string_view RestartGame = "RestartGame";
// The high score prompt: view the lists now, or not.
inline constexpr std::string_view Yes = "Yes";
inline constexpr std::string_view No = "No";

}  // namespace tp::answer
