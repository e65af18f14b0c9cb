#pragma once
// The names of the game's sound events. They are keys of the settings file
// (a sound's file is stored under the name followed by "Sound"), so their
// spelling never changes.

#include <string_view>

namespace tp::sound {

inline constexpr std::string_view Farkle = "Farkle";
inline constexpr std::string_view GameOver = "GameOver";
inline constexpr std::string_view MoveDie = "MoveDie";
// A pass that banks points, and a pass after a farkle.
inline constexpr std::string_view Passem1 = "Passem1";
inline constexpr std::string_view Passem2 = "Passem2";
inline constexpr std::string_view MultiDie = "MultiDie";
inline constexpr std::string_view OneDie = "OneDie";
inline constexpr std::string_view Undo = "Undo";

}  // namespace tp::sound
