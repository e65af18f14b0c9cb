// The best-scores window's three sixes beneath its title (the game draws the title itself, in
// the player's language: assets/banner_title.h).

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/festive_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

namespace artgen {

QImage drawHighRollersDice() {
  QImage image = transparentCanvas(380, 124);
  QPainter p(&image);
  smoothHints(p);
  const DiePose poses[] = {
      {QPointF(72, 62), 86, -11},
      {QPointF(190, 56), 90, 0},
      {QPointF(308, 62), 86, 10},
  };
  for (const DiePose& pose : poses) paintShadow(p, dieSilhouette(pose), QPointF(3, 7), 5, QColor(0, 12, 60, 150));
  for (const DiePose& pose : poses) paintDie(p, pose, 6);
  return image;
}

}  // namespace artgen
