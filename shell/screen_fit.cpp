/*
 * Works out one factor that shrinks the layouts to the primary screen, and keeps window frames
 * within a screen's usable area. fitLayoutToScreen() stores the factor and layoutScale() reads it
 * back, so it has to run before the layouts that depend on it are made. The frame allowances are
 * device pixels and are divided by the pixel ratio before they meet Qt's logical sizes.
 */
#include "shell/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/coach_panel.h"
#include "shell/twips.h"

namespace tp {

namespace {

// The one shared factor, created as 1.0 at first use, so it is valid however early a layout asks
// for it.
double& scaleOfLayouts() {
  static double scale = 1.0;
  return scale;
}

// The main window's design size, and the coach that widens it.
constexpr int kBoardWidthTwips = 5895;
constexpr int kBoardHeightTwips = 7695;
// A window manager's frame, in device pixels: a title bar and borders, with room to spare.
constexpr int kFrameHeightPixels = 32;
constexpr int kFrameWidthPixels = 8;

}  // namespace

double layoutScale() { return scaleOfLayouts(); }
void setLayoutScale(double scale) { scaleOfLayouts() = scale; }

double layoutScaleToFit(const QRect& area, qreal ratio) {
  const double frameHeight = std::ceil(kFrameHeightPixels / ratio);
  const double frameWidth = std::ceil(kFrameWidthPixels / ratio);
  const double height = kBoardHeightTwips / 15.0;
  const double width = (kBoardWidthTwips + CoachPanel::kWidthTwips) / 15.0;
  // The tighter direction wins, and the 1.0 stops enlargement. With ratio 1 and a height of 480,
  // (480 - 32) / 513 is about 0.873; if the width allows that, it is rounded down to 55/64. The
  // floor of 0.25 keeps the factor positive on a tiny or empty area.
  const double scale = std::min({1.0, (area.height() - frameHeight) / height, (area.width() - frameWidth) / width});
  // Steps of 1/64 keep the factor the same for screens that differ by a pixel.
  return std::max(0.25, std::floor(scale * 64) / 64);
}

void fitLayoutToScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  setLayoutScale(screen ? layoutScaleToFit(screen->availableGeometry(), screen->devicePixelRatio()) : 1.0);
}

QPoint placeInside(const QRect& frame, const QRect& area, int roomRight) {
  QPoint at = frame.topLeft();
  const int right = area.x() + area.width();
  if (at.x() + frame.width() + roomRight > right) at.setX(right - frame.width() - roomRight);
  // Tested after the right edge so that the left edge wins when both cannot be met. In an area
  // 1000 wide starting at 0, a frame 950 wide with 100 kept free would go to -50 and is put at 0
  // instead. Top and bottom follow the same order.
  if (at.x() < area.x()) at.setX(area.x());
  const int bottom = area.y() + area.height();
  if (at.y() + frame.height() > bottom) at.setY(bottom - frame.height());
  if (at.y() < area.y()) at.setY(area.y());
  return at;
}

QRect frameOnScreen(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  if (frame != window.geometry()) return frame;
  const qreal ratio = window.devicePixelRatioF();
  const int side = static_cast<int>(std::ceil(kFrameWidthPixels / 2 / ratio));
  const int top = static_cast<int>(std::ceil((kFrameHeightPixels - kFrameWidthPixels / 2) / ratio));
  // Only the size grows and the corner stays. At ratio 1 the sides and bottom take 4 each and the
  // top 28, which makes the frame 8 wider and 32 taller.
  return QRect(frame.topLeft(), frame.size().grownBy(QMargins(side, top, side, side)));
}

QRect screenArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QSize sizeInside(QSize wanted, const QRect& area) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  const int frameWidth = static_cast<int>(std::ceil(kFrameWidthPixels / ratio));
  const int frameHeight = static_cast<int>(std::ceil(kFrameHeightPixels / ratio));
  // Width and height are limited separately, so proportions may change: 1000 by 500 in an 800 by
  // 600 area at ratio 1 becomes 792 by 500.
  return wanted.boundedTo(QSize(area.width() - frameWidth, area.height() - frameHeight));
}

}  // namespace tp
