#pragma once
// The status line's texts and the captions a turn shows.

#include <array>
#include <string_view>

#include "game/turn_phase.h"

namespace tp::texts {

inline constexpr std::string_view kRolling = "Rolling...";
inline constexpr std::string_view kRollTheDice = "Roll the dice.";
inline constexpr std::string_view kSelectDice = "Select Dice.";
inline constexpr std::string_view kSelectOrPass = "Select Dice or Pass Dice.";
inline constexpr std::string_view kHotDice = "All dice score - You must roll.";
inline constexpr std::string_view kRollOrPass = "Roll or pass the dice.";
inline constexpr std::string_view kSelectOrRoll = "Select dice or roll.";
inline constexpr std::string_view kRollSelectOrPass = "Roll, select, or pass the dice.";

// After an undo, by the restored phase; empty for any other phase.
constexpr std::string_view afterUndo(Phase phase) {
  switch (phase) {
    case Phase::r: return "Roll the dice. (Undo)";
    case Phase::s: return "Select Dice. (Undo)";
    case Phase::p: return "Pass The Dice. (Undo)";
    case Phase::sp: return "Select Dice or Pass Dice. (Undo)";
    case Phase::rp: return "Roll or pass the dice. (Undo)";
    case Phase::rs: return "Select dice or roll. (Undo)";
    case Phase::rsp: return "Roll, select, or pass the dice. (Undo)";
    case Phase::none: break;
  }
  return "";
}

// The farkle announcement.
inline constexpr std::array<std::string_view, 7> kFarkleBlink = {
    "FARKLE !!!", "", "FARKLE !!!", "", "FARKLE !!!", "", "FARKLE !!!"};
inline constexpr std::array<std::string_view, 13> kFarkleTyping = {
    "FARKLE - P",          "FARKLE - Pa",          "FARKLE - Pas",           "FARKLE - Pass",
    "FARKLE - Passi",      "FARKLE - Passin",      "FARKLE - Passing",       "FARKLE - Passing t",
    "FARKLE - Passing th", "FARKLE - Passing the", "FARKLE - Passing the d", "FARKLE - Passing the di",
    "FARKLE - Passing the dic"};
inline constexpr std::string_view kFarkleEnd1 = "FARKLE - Passing the dice";
inline constexpr std::string_view kFarkleEnd2 = "FARKLE - Passing the dice.";

}  // namespace tp::texts
