// Assembles every dice set into its strip: each face painted into its cell over the set's
// tray colour, with a small contact shadow so the die sits on the felt.

#include "tools/artgen/dice_sets.h"

#include "tools/artgen/dice_looks.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

namespace artgen {
namespace {

constexpr qreal kMargin = 5;  // between the die and the cell edge

using FacePainter = void (*)(QPainter&, qreal side, int face);
using Outline = QPainterPath (*)(qreal side);

void paintRedFace(QPainter& p, qreal side, int face) { paintDie(p, DiePose{QPointF(0, 0), side, 0}, face); }

QPainterPath cubeOutline(qreal side) { return dieSilhouette(DiePose{QPointF(0, 0), side, 0}); }

struct SetRecipe {
  const char* name;
  QColor tray;  // the game fills the dice rows with this colour for the set
  FacePainter paint;
  Outline outline;
};

QImage drawStrip(const SetRecipe& set) {
  constexpr int cell = kDieCell;
  QImage strip(cell * 6, cell, QImage::Format_RGB32);
  strip.fill(set.tray);
  QPainter p(&strip);
  smoothHints(p);
  const qreal side = cell - 2 * kMargin;
  for (int face = 1; face <= 6; ++face) {
    p.save();
    p.translate(cell * (face - 1) + cell / 2.0, cell / 2.0);
    paintShadow(p, set.outline(side), QPointF(1.0, 1.8), 1.3, QColor(0, 0, 0, 110));
    set.paint(p, side, face);
    p.restore();
  }
  return strip;
}

}  // namespace

std::vector<DiceSet> drawDiceSets() {
  const SetRecipe recipes[] = {
      {"Antique", QColor(166, 2, 2), paintAntiqueFace, cubeOutline},
      {"Blue", QColor(0, 80, 0), paintBlueFace, cubeOutline},
      {"Bright", QColor(0, 109, 193), paintBrightFace, cubeOutline},
      {"Bubbles", QColor(0, 128, 255), paintBubblesFace, cubeOutline},
      {"Cartoon", QColor(2, 127, 255), paintCartoonFace, cubeOutline},
      {"Clouds", QColor(2, 127, 255), paintCloudsFace, cloudOutline},
      {"Digital", QColor(0, 0, 0), paintDigitalFace, cubeOutline},
      {"Green", QColor(166, 2, 2), paintGreenFace, cubeOutline},
      {"Hearts", QColor(0, 80, 0), paintHeartsFace, cubeOutline},
      {"Ivory", QColor(114, 64, 5), paintIvoryFace, cubeOutline},
      {"Marbles", QColor(128, 128, 255), paintMarblesFace, cubeOutline},
      {"Red", QColor(0, 80, 0), paintRedFace, cubeOutline},
      {"Roman", QColor(243, 142, 23), paintRomanFace, cubeOutline},
      {"Spheres", QColor(0, 80, 0), paintSpheresFace, sphereOutline},
      {"White", QColor(166, 2, 2), paintWhiteFace, cubeOutline},
      {"OneFive", QColor(0, 80, 0), paintOneFiveFace, cubeOutline},
  };
  std::vector<DiceSet> sets;
  for (const SetRecipe& recipe : recipes)
    sets.push_back(DiceSet{QString::fromLatin1(recipe.name), recipe.tray, drawStrip(recipe)});
  return sets;
}

}  // namespace artgen
