// Dice sets built on the rounded cube: plain colours, bone and ivory, hearts, candy colours
// and a cartoon die.

#include "tools/artgen/dice_looks.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace artgen {
namespace {

// Paints one face of a die in each of nine styles, centred on the painter's origin and sized by
// shares of the side s, so a design keeps its proportions at any size. Most painters choose a
// CubeLook, let paintCube lay down the body, and pass it a callback when the face needs a texture;
// the pips follow last because they must lie on top. Round pips go through paintPips, while other
// shapes are drawn by a callback to forEachPip. The cartoon die draws its own body. Pen and brush
// are left changed, so callers should set their own afterwards.
const PipLook kWhitePips{QColor(255, 255, 255), QColor(246, 244, 240), QColor(214, 210, 206), QColor(0, 10, 40, 150)};
// The colours run from the lit side of the pip to its rim; the last one, half transparent, shades
// the hollow.
const PipLook kBlackPips{QColor(84, 84, 92), QColor(26, 26, 32), QColor(0, 0, 0), QColor(0, 0, 0, 120)};

// A cube of one colour: the bevel and face shades follow from it.
CubeLook tintedCube(const QColor& c, int sheen = 110) {
  const QColor white(255, 255, 255), black(0, 0, 0);
  // Values are matched to CubeLook's fields by position, so a field inserted there would shift
  // those after it. Corner and bevel repeat the struct's defaults because sheen, which comes after
  // them, can't be set without them.
  return CubeLook{mixColor(c, white, 0.45),
                  c,
                  mixColor(c, black, 0.3),
                  mixColor(c, black, 0.6),
                  mixColor(c, white, 0.2),
                  c,
                  mixColor(c, black, 0.32),
                  withAlpha(mixColor(c, black, 0.7), 0.85),
                  0.20,
                  0.055,
                  sheen};
}

// Shared by paintWhiteFace and paintOneFiveFace; a change here shows in both sets.
const CubeLook kWhiteCube{QColor(255, 255, 255),
                          QColor(238, 240, 244),
                          QColor(202, 206, 216),
                          QColor(150, 156, 170),
                          QColor(255, 255, 255),
                          QColor(244, 245, 248),
                          QColor(212, 216, 226),
                          QColor(110, 114, 128, 210),
                          0.18,
                          0.05,
                          70};

// A heart centred on the origin, `size` across.
QPainterPath heart(qreal size) {
  // The path starts and ends at the bottom tip, and its second half mirrors the first. With size
  // 20, h is 10: the tip sits at y = 9.5 and the notch at y = -5, as y grows downwards.
  const qreal h = size / 2;
  QPainterPath path;
  path.moveTo(0, h * 0.95);
  path.cubicTo(-h * 0.35, h * 0.62, -h * 1.02, h * 0.2, -h * 1.0, -h * 0.32);
  path.cubicTo(-h * 0.98, -h * 0.86, -h * 0.3, -h * 1.02, 0, -h * 0.5);
  path.cubicTo(h * 0.3, -h * 1.02, h * 0.98, -h * 0.86, h * 1.0, -h * 0.32);
  path.cubicTo(h * 1.02, h * 0.2, h * 0.35, h * 0.62, 0, h * 0.95);
  return path;
}

}  // namespace

void paintBlueFace(QPainter& p, qreal s, int face) {
  // Just the eight colours are given, so corner, bevel and sheen take the struct's defaults of
  // 0.20, 0.055 and 110.
  paintCube(p, s,
            CubeLook{QColor(120, 180, 255), QColor(30, 100, 230), QColor(14, 56, 160), QColor(6, 22, 90),
                     QColor(74, 146, 252), QColor(24, 88, 215), QColor(10, 44, 140), QColor(0, 14, 60, 210)});
  paintPips(p, s, face, kWhitePips);
}

void paintGreenFace(QPainter& p, qreal s, int face) {
  // Clear emerald with sharp casino corners: light shines through and gathers low on the right.
  const CubeLook look{QColor(150, 250, 190),
                      QColor(24, 176, 96),
                      QColor(8, 112, 62),
                      QColor(2, 58, 32),
                      QColor(60, 200, 120),
                      QColor(14, 150, 80),
                      QColor(4, 86, 46),
                      QColor(0, 40, 20, 220),
                      0.07,
                      0.03,
                      150};
  paintCube(p, s, look, [&](QPainter& q, const QPainterPath& facePath) {
    // The glow's centre lies opposite the lit corner. Its outer stop is the same colour at zero
    // alpha, so it fades out without a visible edge.
    QRadialGradient glow(QPointF(s * 0.22, s * 0.26), s * 0.5);
    glow.setColorAt(0.0, QColor(170, 255, 200, 150));
    glow.setColorAt(1.0, QColor(170, 255, 200, 0));
    q.fillPath(facePath, glow);
    q.setPen(QPen(QColor(200, 255, 220, 70), s * 0.02));
    q.setBrush(Qt::NoBrush);
    // A face path for a cube nine tenths the size gives a line that follows the real face's edge:
    // it runs 0.423 s from the centre, against 0.47 s for the face.
    q.drawPath(cubeFacePath(s * 0.9, look));
  });
  // Painted flush: no hollow, a fine dark line round each spot.
  paintPips(p, s, face,
            PipLook{QColor(255, 255, 255), QColor(250, 252, 250), QColor(200, 214, 206), QColor(0, 0, 0, 0)});
}

void paintWhiteFace(QPainter& p, qreal s, int face) {
  paintCube(p, s, kWhiteCube);
  paintPips(p, s, face, kBlackPips);
}

void paintIvoryFace(QPainter& p, qreal s, int face) {
  const CubeLook look{QColor(255, 250, 232),
                      QColor(240, 228, 196),
                      QColor(206, 188, 150),
                      QColor(150, 128, 92),
                      QColor(255, 250, 236),
                      QColor(242, 232, 204),
                      QColor(212, 196, 160),
                      QColor(120, 96, 60, 210),
                      0.22,
                      0.055,
                      90};
  paintCube(p, s, look, [&](QPainter& q, const QPainterPath&) {
    // Fine growth lines across the tusk.
    q.setBrush(Qt::NoBrush);
    for (int i = 0; i < 14; ++i) {
      // The half step keeps the lines off the edges: with s = 98 they run from -45.5 to 45.5, 7 px
      // apart.
      const qreal y = -s / 2 + s * (i + 0.5) / 14.0;
      QPainterPath line;
      line.moveTo(-s / 2, y);
      for (int k = 1; k <= 8; ++k) {
        const qreal x = -s / 2 + s * k / 8.0;
        // The i * 0.9 term shifts the wave from line to line, so neighbours don't run parallel.
        line.lineTo(x, y + s * 0.012 * std::sin(k * 1.7 + i * 0.9));
      }
      // Every third line is a little stronger, which breaks up the even spacing.
      q.setPen(QPen(QColor(150, 110, 60, i % 3 == 0 ? 26 : 14), s * 0.01));
      q.drawPath(line);
    }
  });
  // Black pips; the ace in red, as on good old dice.
  const PipLook red{QColor(255, 90, 80), QColor(196, 18, 28), QColor(120, 0, 10), QColor(60, 0, 0, 130)};
  paintPips(p, s, face, face == 1 ? red : kBlackPips);
}

void paintAntiqueFace(QPainter& p, qreal s, int face) {
  const CubeLook look{QColor(236, 214, 160),
                      QColor(200, 170, 110),
                      QColor(150, 118, 66),
                      QColor(96, 70, 34),
                      QColor(240, 222, 178),
                      QColor(212, 186, 130),
                      QColor(158, 126, 74),
                      QColor(74, 46, 18, 230),
                      0.14,
                      0.05,
                      40};
  paintCube(p, s, look, [&](QPainter& q, const QPainterPath& facePath) {
    // Grime in the corners where hands never rub it off.
    for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
      // With s = 100 the centre lies at 46, just outside the face's corner at 45, so the stain is
      // darkest in the corner and gone 34 px away. paintCube's clip keeps it off the bevel.
      QRadialGradient grime(corner * s * 0.46, s * 0.34);
      grime.setColorAt(0.0, QColor(90, 56, 20, 120));
      grime.setColorAt(1.0, QColor(90, 56, 20, 0));
      q.fillPath(facePath, grime);
    }
    // Hairline cracks, different on every face.
    QRandomGenerator rng(static_cast<quint32>(900 + face));
    q.setBrush(Qt::NoBrush);
    for (int c = 0; c < 3; ++c) {
      // The generator is seeded with 900 + face, so a face gets the same cracks at each painting.
      // One more random draw in this loop would move the cracks that come after it. Starting
      // points stay within 0.45 s of the centre on each axis.
      QPointF at(s * (rng.generateDouble() - 0.5) * 0.9, s * (rng.generateDouble() - 0.5) * 0.9);
      QPainterPath crack(at);
      qreal heading = rng.generateDouble() * 6.28;
      for (int k = 0; k < 6; ++k) {
        // Each step turns by at most 0.6 radians and is 0.05 s long, so a crack wanders without
        // kinking back and never exceeds 0.3 s.
        heading += (rng.generateDouble() - 0.5) * 1.2;
        at += QPointF(std::cos(heading), std::sin(heading)) * s * 0.05;
        crack.lineTo(at);
      }
      q.setPen(QPen(QColor(92, 60, 28, 90), s * 0.008));
      q.drawPath(crack);
    }
  });
  // Ring-and-dot pips cut into the bone and stained dark.
  forEachPip(s, face, [&](QPointF at, qreal r) {
    const qreal ring = r * 1.05;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 200, 130), r * 0.22));
    // The pale ring goes first, shifted down and right. The dark ring then covers most of it and
    // leaves a light lip on the side facing the light, which makes the groove look cut in.
    p.drawEllipse(at + QPointF(r * 0.08, r * 0.1), ring, ring);
    p.setPen(QPen(QColor(66, 34, 14), r * 0.24));
    p.drawEllipse(at, ring, ring);
    // Without this the dots would be outlined with the ring's thick pen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200, 130));
    p.drawEllipse(at + QPointF(r * 0.08, r * 0.1), r * 0.45, r * 0.45);
    p.setBrush(QColor(58, 28, 10));
    p.drawEllipse(at, r * 0.45, r * 0.45);
  });
}

void paintOneFiveFace(QPainter& p, qreal s, int face) {
  const bool scores = face == 1 || face == 5;
  paintCube(p, s, kWhiteCube, [&](QPainter& q, const QPainterPath& facePath) {
    // Faces 2, 3, 4 and 6 therefore look the same as in paintWhiteFace.
    if (!scores) return;
    // The faces that score on their own get a gold frame and red pips.
    QPainterPath inner = cubeFacePath(s * 0.95, kWhiteCube);
    q.setBrush(Qt::NoBrush);
    // The frame's centre line is 0.4275 s from the middle; half the pen adds 0.0175 s, so its
    // straight sides stay inside the face at 0.45 s and the clip doesn't trim them.
    q.setPen(QPen(QBrush(goldGradient(QPointF(-s / 2, -s / 2), QPointF(s / 2, s / 2))), s * 0.035));
    q.drawPath(inner);
    QRadialGradient warm(QPointF(0, 0), s * 0.6);
    warm.setColorAt(0.0, QColor(255, 236, 170, 90));
    warm.setColorAt(1.0, QColor(255, 236, 170, 0));
    q.fillPath(facePath, warm);
  });
  const PipLook red{QColor(255, 96, 86), QColor(210, 20, 34), QColor(130, 0, 14), QColor(70, 0, 0, 140)};
  paintPips(p, s, face, scores ? red : kBlackPips);
}

void paintHeartsFace(QPainter& p, qreal s, int face) {
  paintCube(p, s,
            CubeLook{QColor(255, 248, 250), QColor(250, 230, 238), QColor(226, 190, 206), QColor(170, 128, 150),
                     QColor(255, 252, 253), QColor(252, 236, 243), QColor(230, 200, 216), QColor(140, 80, 110, 210),
                     0.22, 0.055, 80});
  forEachPip(s, face, [&](QPointF at, qreal r) {
    // The pip radius is scaled up to a full width: with s = 100 a heart is 23.5 px across, and
    // about 30.6 px for the single one.
    QPainterPath h = heart(r * 2.5).translated(at);
    // Must come before the fill, which covers the part of the shadow under the heart.
    paintShadow(p, h, QPointF(0.6, 1.0), 0.8, QColor(120, 0, 30, 90));
    QLinearGradient fill(at + QPointF(-r, -r), at + QPointF(r, r));
    fill.setColorAt(0.0, QColor(255, 92, 112));
    fill.setColorAt(0.6, QColor(222, 18, 52));
    fill.setColorAt(1.0, QColor(160, 0, 30));
    p.fillPath(h, fill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(at + QPointF(-r * 0.5, -r * 0.45), r * 0.28, r * 0.2);
  });
}

void paintBrightFace(QPainter& p, qreal s, int face) {
  // A rainbow of candy: every face its own colour.
  static const std::array<QColor, 6> colours{QColor(236, 36, 48), QColor(255, 132, 0),  QColor(250, 200, 0),
                                             QColor(40, 184, 60), QColor(226, 36, 160), QColor(132, 56, 220)};
  // Needs a face from 1 to 6, since face - 1 is used directly as the array index.
  paintCube(p, s, tintedCube(colours[static_cast<size_t>(face - 1)], 140));
  // The pip's rim and hollow use a darkened form of the cube's own colour, so the white spots seem
  // sunk into coloured candy.
  const QColor ring = mixColor(colours[static_cast<size_t>(face - 1)], QColor(0, 0, 0), 0.55);
  paintPips(p, s, face, PipLook{QColor(255, 255, 255), QColor(250, 250, 250), ring, withAlpha(ring, 0.55)});
}

void paintCartoonFace(QPainter& p, qreal s, int face) {
  // Flat colours and a fat ink line, as in a comic strip.
  const QRectF outer(-s / 2 + s * 0.03, -s / 2 + s * 0.03, s * 0.94, s * 0.94);
  // The body stops 0.03 s short of the side to make room for the ink line, whose outer half takes
  // 0.025 s.
  const QPainterPath body = roundedBox(outer, s * 0.22);
  // The shaded side in one flat tone: the lit body, nudged up and left, leaves a band of it.
  p.fillPath(body, QColor(250, 168, 0));
  p.save();
  p.setClipPath(body);
  // The clip stops the shifted copy from spilling over the top and left. What it leaves uncovered
  // is the darker band, 0.06 s wide on the right and 0.07 s high at the bottom.
  p.fillPath(body.translated(-s * 0.06, -s * 0.07), QColor(255, 214, 40));
  p.restore();
  // The shine: a bold white stroke in the lit corner.
  QPainterPath shine;
  shine.moveTo(-s * 0.36, -s * 0.08);
  shine.quadTo(-s * 0.37, -s * 0.36, -s * 0.1, -s * 0.37);
  p.setPen(QPen(QColor(255, 255, 255), s * 0.045, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shine);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(-s * 0.365, s * 0.02), s * 0.024, s * 0.024);
  // Drawn after the clip is lifted, or the outer half of the line would be cut away; it also
  // covers the edges of both flat fills.
  p.setPen(QPen(QColor(20, 16, 10), s * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(body);
  // Ink blots with a glint.
  forEachPip(
      s, face,
      [&](QPointF at, qreal r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 16, 10));
        // Slightly taller than wide, for a hand-drawn look. The 0.1 passed below replaces the
        // default share of 0.094.
        p.drawEllipse(at, r * 1.05, r * 1.12);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(at + QPointF(-r * 0.38, -r * 0.42), r * 0.26, r * 0.3);
      },
      0.1);
}

}  // namespace artgen
