#pragma once
// The soft light of the pictures, shared with the game (assets/soft_effects.h), by artgen's names.

#include "assets/soft_effects.h"

namespace artgen {

using tp::art::blurImage;
using tp::art::paintGlow;
using tp::art::paintInnerShadow;
using tp::art::paintShadow;
using tp::art::paintSparkle;

}  // namespace artgen
