#pragma once
// A review sheet of the themes: every dice set at 1x and 2x on its tray, and every background
// with status text in its own colour.

#include "tools/artgen/backgrounds.h"
#include "tools/artgen/dice_sets.h"

#include <QImage>

#include <vector>

namespace artgen {

QImage drawThemeSheet(const std::vector<DiceSet>& diceSets, const std::vector<Background>& backgrounds);

}  // namespace artgen
