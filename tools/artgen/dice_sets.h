#pragma once
// The sixteen dice sets the game ships as Dice/<name>.bmp: six square cells side by side,
// face 1 to 6, each die sitting on its set's own tray colour so the cell edges vanish into it.

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

inline constexpr int kDieCell = 108;  // a 54 px box on screen, drawn twice as large

struct DiceSet {
  QString name;
  QColor tray;
  QImage strip;  // 6 * kDieCell wide, kDieCell high, opaque
};

std::vector<DiceSet> drawDiceSets();

}  // namespace artgen
