#pragma once
// Die faces of the game: the library's GetCoffee.

#include "game/services.h"
#include "platform/pipcore_binding.h"

namespace tp {

class PipcoreDice final : public DieSource {
 public:
  int32_t roll(int32_t sides) override { return pipcore().GetCoffee(sides); }
};

}  // namespace tp
