#pragma once
// The backgrounds the game ships as Background/<name>.jpg, each with the palette index of the
// text colour that reads best on it (written beside it as <name>.clr).

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

inline constexpr int kBackgroundWidth = 786;  // the game area, drawn twice as large
inline constexpr int kBackgroundHeight = 1030;

struct Background {
  QString name;
  QImage picture;
  int textColour;  // 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 light cyan, 7 white
};

std::vector<Background> drawBackgrounds();

}  // namespace artgen
