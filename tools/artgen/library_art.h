#pragma once
// The pictures of pipcore's own windows (scorepad, about, credits), shipped in Data/.
// Each is drawn at twice its size: the game loads the "@2x" file on high-density screens
// and the plain file, scaled down from it, everywhere else.

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace artgen {

// Every button's size in logical pixels; the windows place their buttons from it.
inline constexpr int kLibraryButtonWidth = 100;
inline constexpr int kLibraryButtonHeight = 32;

QImage drawThanksBack();     // 350 x 250: the about window, stretched under the scorepad
QImage drawCreditsBack();    // 250 x 350: the credits window
QImage drawButtonUp();       // a button at rest
QImage drawButtonDown();     // pressed (and disabled)
QImage drawButtonUpFocus();  // at rest, holding the keyboard focus

// Name (without extension) and picture at 2x, for every picture above.
std::vector<std::pair<QString, QImage>> drawLibraryPictures();

}  // namespace artgen
