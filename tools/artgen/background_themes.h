#pragma once
// The backgrounds beside Satin, each 786 x 1030 and opaque (background_themes.cpp).

#include <QImage>

namespace artgen {

QImage drawFeltBackground();
QImage drawOakBackground();
QImage drawSlateBackground();
QImage drawParchmentBackground();
QImage drawOceanBackground();
QImage drawSkyBackground();

}  // namespace artgen
