#pragma once
// The game's windows on the screen they are on: the layouts drawn smaller when
// the main window would not fit, the main window kept inside the screen with
// room on its right for the scorepad where the screen has it, and windows no
// larger than the screen.

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace tp {

// The space between the main window and the scorepad, in pixels.
inline constexpr int kScorepadGap = 5;

// The layout factor that makes the main window, widened by the coach, fit
// `area` with room for a window frame (in device pixels, `ratio` to a logical
// pixel); 1 when it fits as designed.
double layoutScaleToFit(const QRect& area, qreal ratio);
// Sets the layout factor for the primary screen.
void fitLayoutToScreen();

// Where a window whose frame is `frame` goes so that it lies inside `area`
// and, where the screen has room, `roomRight` pixels stay free on its right:
// it moves left as little as that needs, never past the screen's left edge,
// and up when its bottom is below the screen's.
QPoint placeInside(const QRect& frame, const QRect& area, int roomRight = 0);

// The window's frame: as the window manager drew it, or before the window was
// first shown, its place with room for a title bar and borders.
QRect frameOnScreen(const QWidget& window);

// The usable part of the screen `window` is on (or the primary screen).
QRect screenArea(const QWidget& window);

// `wanted`, made no larger than `area` less a window frame.
QSize sizeInside(QSize wanted, const QRect& area);

}  // namespace tp
