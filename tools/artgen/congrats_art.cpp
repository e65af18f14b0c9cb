// The winner's window: trophy, laurels and dice under a ribbon (the game writes "WINNER!" on it
// in the player's language), with rays and confetti.
// The window paints the winner's name across y 300..350 and its buttons across y 450..500
// (logical), so those bands stay plain.

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/festive_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

namespace artgen {
namespace {

constexpr qreal kWidth = 393;
constexpr qreal kHeight = 513;
const QRectF kNameBand(0, 300, kWidth, 50);
const QRectF kButtonBand(0, 450, kWidth, 50);
const QPointF kTrophyCentre(196.5, 168);

// Rays and glow behind the trophy, faded out well before the name band.
void paintBackdrop(QPainter& p) {
  QImage layer = transparentCanvas(qRound(kWidth * kScale), qRound(kHeight * kScale));
  {
    QPainter l(&layer);
    smoothHints(l);
    l.scale(kScale, kScale);
    QRadialGradient glow(kTrophyCentre, 190);
    glow.setColorAt(0.0, QColor(255, 250, 210, 120));
    glow.setColorAt(0.5, QColor(255, 240, 180, 40));
    glow.setColorAt(1.0, QColor(255, 240, 180, 0));
    l.fillRect(QRectF(0, 0, kWidth, kHeight), glow);
    paintRays(l, kTrophyCentre, 300, 28, QColor(255, 250, 220, 56));
    QLinearGradient fade(0, 230, 0, 292);
    fade.setColorAt(0.0, QColor(0, 0, 0, 255));
    fade.setColorAt(1.0, QColor(0, 0, 0, 0));
    l.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    l.fillRect(QRectF(0, 0, kWidth, kHeight), fade);
  }
  p.save();
  p.resetTransform();
  p.drawImage(0, 0, layer);
  p.restore();
}

// Darkens the frame gently so the middle glows; keeps the corners calm.
void paintVignette(QPainter& p) {
  QRadialGradient v(QPointF(kWidth / 2, kHeight * 0.42), kHeight * 0.72);
  v.setColorAt(0.0, QColor(0, 20, 80, 0));
  v.setColorAt(0.7, QColor(0, 20, 80, 30));
  v.setColorAt(1.0, QColor(0, 16, 70, 110));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), v);
}

// A soft dark band behind the winner's name.
void paintNameBand(QPainter& p) {
  const QPainterPath band = roundedBox(kNameBand.adjusted(26, 4, -26, -4), 18);
  paintShadow(p, band, QPointF(0, 0), 7 * kScale, QColor(0, 18, 64, 120));
}

bool confettiAllowed(QPointF at) {
  const bool nearName = at.y() > kNameBand.top() - 10 && at.y() < kNameBand.bottom() + 10;
  const bool nearButtons = at.y() > kButtonBand.top() - 12;
  const bool onBanner = at.y() < 62 && at.x() > 70 && at.x() < 323;
  const QPointF d = at - QPointF(kTrophyCentre.x(), 170);
  const bool onTrophy = (d.x() * d.x()) / (95.0 * 95.0) + (d.y() * d.y()) / (115.0 * 115.0) < 1.0;
  const bool onDice = at.y() > 232 && at.y() < 296 && (std::abs(at.x() - 128) < 34 || std::abs(at.x() - 266) < 34);
  return !(nearName || nearButtons || onBanner || onTrophy || onDice);
}

}  // namespace

QImage drawCongrats() {
  QImage image = transparentCanvas(qRound(kWidth * kScale), 1026);
  QPainter p(&image);
  smoothHints(p);
  p.scale(kScale, kScale);

  paintVignette(p);
  paintBackdrop(p);
  paintNameBand(p);

  // Laurels cradle the trophy.
  paintLaurel(p, QPointF(156, 284), QPointF(74, 120), -1, 22);
  paintLaurel(p, QPointF(237, 284), QPointF(319, 120), +1, 22);

  const QRectF trophyBox(kTrophyCentre.x() - 78, 66, 156, 214);
  QPainterPath trophyShadow;
  trophyShadow.addEllipse(QPointF(kTrophyCentre.x(), 280), 74, 9);
  paintShadow(p, trophyShadow, QPointF(0, 0), 5 * kScale, QColor(0, 10, 50, 130));
  paintTrophy(p, trophyBox);

  // Two dice rolled against the plinth: the 5 and the 1 that scored the win.
  const DiePose left{QPointF(128, 262), 44, -16};
  const DiePose right{QPointF(266, 264), 44, 13};
  for (const DiePose& pose : {left, right})
    paintShadow(p, dieSilhouette(pose), QPointF(2 * kScale, 4 * kScale), 3 * kScale, QColor(0, 10, 50, 140));
  paintDie(p, left, 5);
  paintDie(p, right, 1);

  paintConfetti(p, QRectF(6, 6, kWidth - 12, 436), 90, 0x7ab1e5u, 1.5, confettiAllowed);

  paintRibbonBanner(p, QRectF(98, 16, 197, 40));

  for (const auto& [x, y, r] : std::initializer_list<std::tuple<qreal, qreal, qreal>>{{112, 94, 9},
                                                                                      {292, 84, 11},
                                                                                      {150, 198, 6},
                                                                                      {246, 132, 7},
                                                                                      {40, 180, 7},
                                                                                      {356, 222, 8},
                                                                                      {60, 392, 7},
                                                                                      {330, 410, 6},
                                                                                      {196, 402, 5},
                                                                                      {24, 60, 6},
                                                                                      {372, 40, 7}})
    paintSparkle(p, QPointF(x, y), r);
  return image;
}

}  // namespace artgen
