#pragma once
// The embossed gold title of the best-scores window ("High Rollers", "Bestenlisten" ...), drawn
// as the window opens, in the player's language, at the screen's pixel density.

#include <QImage>
#include <QString>

namespace tp::art {

// The title's picture: 371 x 147 logical pixels at `pixelRatio` device pixels each (the image
// carries the ratio). A longer title is set smaller to stay inside the band.
QImage drawBannerTitle(const QString& title, qreal pixelRatio);

}  // namespace tp::art
