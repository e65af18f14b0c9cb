#pragma once
// The preferences the rules read while a game runs. The settings store keeps
// them up to date; the strategy lab and tests fill them directly.

#include <cstdint>

namespace tp {

struct PlayOptions {
  bool MarkScorers = true;     // "Mark Points": markers over the scoring dice
  bool SortDice = true;        // sort the dice after each roll
  int32_t ComputerSpeed = 0;   // speed::Normal, Fast or Ridiculous
  bool SoundDisabled = false;  // silences sound effects and the last-round beeps
};

}  // namespace tp
