#pragma once
// The pages of the help file that the game opens, by name: a page of the
// compiled help, optionally followed by "#" and an anchor on that page.

#include <string_view>

namespace tp::help {

inline constexpr std::string_view Overview = "Overview.htm";
inline constexpr std::string_view PlayingFarkle = "PlayingFarkle.htm";
inline constexpr std::string_view DicePointValues = "PlayingFarkle.htm#scoring";
inline constexpr std::string_view StrategyAndHints = "StrategyAndHints.htm";

// The help file beside the program.
inline constexpr std::string_view kHelpFileName = "QDX.rcc";

}  // namespace tp::help
