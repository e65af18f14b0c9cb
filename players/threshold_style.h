#pragma once
// The numbers of the three threshold styles. They are one design: after a
// roll, take the points while keeping as many dice as possible to roll again;
// with nothing more to take, bank once the turn score reaches the threshold
// for the dice a further roll would use.

#include <array>
#include <cstdint>

namespace tp {

struct ThresholdStyle {
  const char* botName;     // error context of the turn procedure
  const char* selectName;  // error context of the selection procedure
  // Bank at or above this turn score with 1 to 5 dice left (index 0 unused).
  std::array<int32_t, 6> passThreshold;
  // With more dice still selectable, roll at once when at least this many dice are up.
  uint8_t rollOnCount;
  // The selection takes every scoring die when fewer dice than this are up.
  uint8_t takeAllCount;
  // Holds its turn while the options panel is open.
  bool waitsForOptions;
};

inline constexpr ThresholdStyle kNormalStyle{
    "frmMain.Bot_Normal", "frmMain.SelectDiceNormal", {0, 350, 400, 450, 600, 900}, 4, 4, true};
inline constexpr ThresholdStyle kCautiousStyle{
    "frmMain.Bot_Cautious", "frmMain.SelectDiceCautious", {0, 250, 300, 350, 500, 700}, 5, 5, false};
inline constexpr ThresholdStyle kFearlessStyle{
    "frmMain.Bot_Fearless", "frmMain.SelectDiceFearless", {0, 400, 450, 500, 1100, 1500}, 3, 3, true};

// Not yet on the board: gather everything from this turn score on before the first bank.
inline constexpr int32_t kGatherBeforeFirstBank = 500;

}  // namespace tp
