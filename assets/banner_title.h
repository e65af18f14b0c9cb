#pragma once
// The game's drawn titles, drawn as their windows open, in the player's language and at the
// screen's pixel density: the embossed gold title of the best-scores window ("High Rollers",
// "Bestenlisten" ...) and the gold letters on the winner's ribbon ("WINNER!", "GEWINNER!" ...).

#include <QImage>
#include <QString>

namespace tp::art {

// The title's picture: 371 x 147 logical pixels at `pixelRatio` device pixels each (the image
// carries the ratio). A longer title is set smaller to stay inside the band.
QImage drawBannerTitle(const QString& title, qreal pixelRatio);

// The ribbon's letters for a band of `band` logical pixels (the ribbon itself is in the winner's
// picture), at `pixelRatio`; a longer word is set narrower to stay on the band.
QImage drawRibbonText(const QString& text, const QSizeF& band, qreal pixelRatio);

}  // namespace tp::art
