// Dice sets with a shape or surface of their own: soap bubbles, a cloud, an LED display,
// marble, a Roman stone tile and a ball.

#include "tools/artgen/dice_looks.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr qreal kPi = std::numbers::pi;

// One segment of a seven-segment digit: a long hexagon from `a` to `b`.
QPainterPath segment(QPointF a, QPointF b, qreal thick) {
  // Dividing by the distance gives a unit vector along the bar, so the two ends must differ. The
  // shoulders sit half a thickness in from each tip and half a thickness out, which makes 45
  // degree points that let bars meet neatly at a corner. From (0,0) to (10,0) with thick 2 the
  // outline runs (0,0), (1,1), (9,1), (10,0), (9,-1), (1,-1).
  const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF across(-along.y(), along.x());
  const qreal h = thick / 2;
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(a + along * h + across * h);
  path.lineTo(b - along * h + across * h);
  path.lineTo(b);
  path.lineTo(b - along * h - across * h);
  path.lineTo(a + along * h - across * h);
  path.closeSubpath();
  return path;
}

}  // namespace

void paintBubblesFace(QPainter& p, qreal s, int face) {
  // Sea glass with soap bubbles for pips: a dark core so they count at a glance, a rainbow skin.
  paintCube(p, s,
            CubeLook{QColor(210, 248, 255), QColor(120, 212, 246), QColor(60, 160, 222), QColor(20, 100, 170),
                     QColor(226, 250, 255), QColor(150, 218, 246), QColor(74, 170, 226), QColor(10, 70, 140, 200), 0.24,
                     0.05, 150});
  forEachPip(s, face, [&](QPointF at, qreal r) {
    // The radius is this lambda's own copy, so enlarging it here does not build up from pip to
    // pip.
    r *= 1.18;
    QPainterPath bubble;
    bubble.addEllipse(at, r, r);
    // The centre is shifted down and right, which leaves the upper left of the bubble darkest,
    // right behind the white glint drawn later.
    QRadialGradient core(at + QPointF(r * 0.2, r * 0.25), r);
    core.setColorAt(0.0, QColor(40, 120, 210));
    core.setColorAt(0.75, QColor(16, 74, 168));
    core.setColorAt(1.0, QColor(6, 40, 110));
    p.fillPath(bubble, core);
    QConicalGradient skin(at, 30);
    // The last hue repeats the first, so the sweep closes on itself without a visible seam where
    // the circle joins.
    const std::array<QColor, 5> hues{QColor(255, 120, 220, 200), QColor(120, 220, 255, 200), QColor(160, 255, 160, 200),
                                     QColor(255, 240, 120, 200), QColor(255, 120, 220, 200)};
    for (size_t i = 0; i < hues.size(); ++i) skin.setColorAt(static_cast<qreal>(i) / (hues.size() - 1), hues[i]);
    p.setBrush(Qt::NoBrush);
    // A pen 0.22r wide on a circle of 0.9r covers 0.79r to 1.01r, so the skin just hides the edge
    // of the dark core.
    p.setPen(QPen(QBrush(skin), r * 0.22));
    p.drawEllipse(at, r * 0.9, r * 0.9);
    // The rainbow pen has to go before the glints are drawn, or each of them would get a rainbow
    // outline too.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(at + QPointF(-r * 0.38, -r * 0.4), r * 0.26, r * 0.18);
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawEllipse(at + QPointF(r * 0.42, r * 0.4), r * 0.1, r * 0.1);
  });
}

// Also used by the set assembly for the contact shadow, so the shadow follows any change made
// here. The outline is centred on the origin and must stay within half of s each way to fit the
// cell.
QPainterPath cloudOutline(qreal s) {
  // A rounded square with puffs all round its edge.
  QPainterPath cloud = roundedBox(QRectF(-s * 0.4, -s * 0.4, s * 0.8, s * 0.8), s * 0.2);
  // An even count keeps the large and small puffs alternating all the way round: the last one,
  // number 11, is small and its neighbour, number 0, is large.
  constexpr int puffs = 12;
  for (int i = 0; i < puffs; ++i) {
    const qreal t = 2 * kPi * (i + 0.5) / puffs;
    // Walk a squircle so the puffs follow the square's edges.
    const qreal c = std::cos(t), sn = std::sin(t);
    // Scales the unit direction out to the curve x^4 + y^4 = 0.34^4. On an axis k is 0.34; at 45
    // degrees the fourth powers sum to 0.5 and k grows to about 0.404, pushing the puff towards
    // the corner. The first puff, at 15 degrees, has its centre about 0.34s out, so with its
    // radius of 0.135s it reaches about 0.475s.
    const qreal k = 0.34 / std::pow(std::pow(std::abs(c), 4) + std::pow(std::abs(sn), 4), 0.25);
    const qreal radius = s * (i % 2 == 0 ? 0.135 : 0.115);
    QPainterPath puff;
    puff.addEllipse(QPointF(c, sn) * k * s, radius, radius);
    // A true union is needed here: merely adding the ellipses to the path would leave holes where
    // they overlap, because a path fills by the odd-even rule by default.
    cloud = cloud.united(puff);
  }
  return cloud.simplified();
}

void paintCloudsFace(QPainter& p, qreal s, int face) {
  const QPainterPath cloud = cloudOutline(s);
  QRadialGradient fill(QPointF(-s * 0.15, -s * 0.2), s * 0.75);
  fill.setColorAt(0.0, QColor(255, 255, 255));
  fill.setColorAt(0.55, QColor(240, 246, 255));
  fill.setColorAt(1.0, QColor(176, 200, 236));
  p.fillPath(cloud, fill);
  // The root of the determinant is the painter's linear scale, for instance 2 when both axes are
  // doubled. The offsets and blurs below are multiplied by it so the shading keeps its proportion
  // to the die at any output size.
  const qreal toDevice = std::sqrt(std::abs(p.worldTransform().determinant()));
  // Soft grey underside inside the puffs, bright rims on top.
  paintInnerShadow(p, cloud, QPointF(-s * 0.04, -s * 0.06) * toDevice, s * 0.05 * toDevice, QColor(120, 150, 200, 150));
  paintInnerShadow(p, cloud, QPointF(s * 0.03, s * 0.04) * toDevice, s * 0.03 * toDevice, QColor(255, 255, 255, 200));
  // Pips: little windows of deep sky.
  forEachPip(
      s, face,
      [&](QPointF at, qreal r) {
        QPainterPath pip;
        pip.addEllipse(at, r, r);
        QLinearGradient sky(at - QPointF(0, r), at + QPointF(0, r));
        sky.setColorAt(0.0, QColor(10, 80, 200));
        sky.setColorAt(1.0, QColor(70, 150, 240));
        p.fillPath(pip, sky);
        paintInnerShadow(p, pip, QPointF(r * 0.2, r * 0.28) * toDevice, r * 0.25 * toDevice, QColor(0, 30, 90, 160));
      },
      0.095, 0.255);
}

// Works from back to front: case, sunken window, unlit bars, glow, lit bars, reflection. The face
// must be 1 to 6, since it indexes the table of lit segments directly.
void paintDigitalFace(QPainter& p, qreal s, int face) {
  paintCube(p, s,
            CubeLook{QColor(104, 104, 114), QColor(44, 44, 50), QColor(20, 20, 24), QColor(0, 0, 0), QColor(54, 54, 62),
                     QColor(24, 24, 28), QColor(8, 8, 10), QColor(120, 120, 130, 160), 0.16, 0.05, 60});
  // The display window, sunk into the case.
  const QRectF glass(-s * 0.33, -s * 0.36, s * 0.66, s * 0.72);
  const QPainterPath window = roundedBox(glass, s * 0.06);
  p.fillPath(window, QColor(4, 16, 8));
  const qreal toDevice = std::sqrt(std::abs(p.worldTransform().determinant()));
  paintInnerShadow(p, window, QPointF(s * 0.02, s * 0.03) * toDevice, s * 0.025 * toDevice, QColor(0, 0, 0, 220));

  // Segments a-g of a slightly slanted digit.
  const qreal w = s * 0.34, h = s * 0.54, t = s * 0.085, slant = s * 0.06;
  // Maps a unit square to the digit's box centred on the origin, y running downwards. The slant
  // moves the top right by half of its value and the bottom left by as much, leaving the middle in
  // place. With s = 100, pt(1, 0) is (20, -27) and pt(1, 1) is (14, 27).
  auto pt = [&](qreal x, qreal y) { return QPointF(x * w - w / 2 - slant * (y - 0.5) * 2 * 0.5, y * h - h / 2); };
  const qreal g = 0.02;  // gap between segments
  // The order matters: index i is taken to be the letter 'a' + i when the bars are sorted into lit
  // and dark.
  const std::array<QPainterPath, 7> segs{
      segment(pt(g, 0), pt(1 - g, 0), t),        // a: top
      segment(pt(1, g), pt(1, 0.5 - g), t),      // b: top right
      segment(pt(1, 0.5 + g), pt(1, 1 - g), t),  // c: bottom right
      segment(pt(g, 1), pt(1 - g, 1), t),        // d: bottom
      segment(pt(0, 0.5 + g), pt(0, 1 - g), t),  // e: bottom left
      segment(pt(0, g), pt(0, 0.5 - g), t),      // f: top left
      segment(pt(g, 0.5), pt(1 - g, 0.5), t),    // g: middle
  };
  // One string for each face, naming its lit bars; the order of letters within a string is
  // irrelevant. Face 6 leaves out only b, the top right bar.
  static const std::array<const char*, 6> lit{"bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc"};
  const QString on = QString::fromLatin1(lit[static_cast<size_t>(face - 1)]);
  QPainterPath litPath, darkPath;
  // The conditional yields one of the two paths itself, not a copy, so each bar is added to
  // exactly one of them. Face 1 puts b and c in the lit path and the other five in the dark one.
  for (int i = 0; i < 7; ++i) (on.contains(QChar('a' + i)) ? litPath : darkPath).addPath(segs[static_cast<size_t>(i)]);
  p.fillPath(darkPath, QColor(12, 32, 18));
  // The glow goes down before the lit bars so that their sharp edges stay on top of the halo.
  paintGlow(p, litPath, s * 0.05 * toDevice, QColor(40, 255, 110, 170), QPainter::CompositionMode_Screen);
  p.fillPath(litPath, QColor(70, 255, 140));
  p.fillPath(litPath, QColor(220, 255, 230, 120));  // the hot centre of each lit bar
  // A reflection across the glass.
  p.save();
  // The fill below is a plain rectangle, so without the clip it would spill past the window's
  // rounded corners. The surrounding save and restore drop the clip again.
  p.setClipPath(window);
  QLinearGradient reflection(glass.topLeft(), glass.bottomRight());
  reflection.setColorAt(0.0, QColor(255, 255, 255, 40));
  reflection.setColorAt(0.45, QColor(255, 255, 255, 12));
  // Falling to nothing within a hundredth of the gradient's length gives the reflection a nearly
  // hard diagonal edge, as on a sheet of glass.
  reflection.setColorAt(0.46, QColor(255, 255, 255, 0));
  p.fillRect(glass, reflection);
  p.restore();
}

void paintMarblesFace(QPainter& p, qreal s, int face) {
  const CubeLook look{QColor(255, 255, 255),
                      QColor(232, 232, 236),
                      QColor(190, 190, 202),
                      QColor(130, 130, 148),
                      QColor(255, 255, 255),
                      QColor(240, 240, 244),
                      QColor(206, 206, 218),
                      QColor(90, 90, 110, 210),
                      0.16,
                      0.05,
                      120};
  paintCube(p, s, look, [&](QPainter& q, const QPainterPath&) {
    // Veins: where a turbulent wave crosses zero the stone darkens in thin threads.
    const qreal toDevice = std::sqrt(std::abs(q.worldTransform().determinant()));
    // One texel for each output pixel, rounded up, so the veins are neither blurred nor blocky: a
    // side of 98 at a scale of 2 gives an image of 196 pixels.
    const int px = static_cast<int>(std::ceil(s * toDevice));
    // A new image holds undefined pixels; none needs clearing because the loops below write each
    // one.
    QImage veins(px, px, QImage::Format_ARGB32_Premultiplied);
    // The seed comes from the face alone, 41 to 46, so the faces are veined differently. The
    // offsets added to it below separate the layers of noise.
    const quint32 seed = static_cast<quint32>(40 + face);
    for (int y = 0; y < px; ++y) {
      auto* line = reinterpret_cast<QRgb*>(veins.scanLine(y));
      for (int x = 0; x < px; ++x) {
        // Both coordinates run from 0 to 3 whatever the pixel count, so a larger output shows the
        // same veins in finer detail.
        const qreal u = static_cast<qreal>(x) / px * 3.0, v = static_cast<qreal>(y) / px * 3.0;
        const qreal turn = turbulence(u, v, seed);
        // The sine alone would give straight parallel stripes; adding the turbulence to its phase
        // bends them into veins.
        const qreal wave = std::sin((u * 1.1 + v * 0.7) * 2.0 + turn * 3.0);
        const qreal fine = std::sin((u * 0.5 - v * 1.2) * 2.6 + turbulence(v, u, seed + 5) * 3.6);
        // Broad soft veins with a darker thread down their middle, and fainter cross veins.
        const qreal vein = 0.7 * std::pow(1.0 - std::abs(wave), 4.0) + 0.3 * std::pow(1.0 - std::abs(wave), 12.0) +
                           0.25 * std::pow(1.0 - std::abs(fine), 8.0);
        const qreal cloud = turbulence(u * 1.5, v * 1.5, seed + 9) * 0.5;
        const int a = std::clamp(static_cast<int>(vein * 105 + cloud * 40), 0, 255);
        // The image format stores premultiplied colour, so the raw value has to be converted or
        // faint veins would come out far too bright.
        line[x] = qPremultiply(qRgba(104, 108, 134, a));
      }
    }
    q.drawImage(QRectF(-s / 2, -s / 2, s, s), veins);
  });
  // Pips: little glass marbles, violet, each catching the light.
  forEachPip(s, face, [&](QPointF at, qreal r) {
    QPainterPath ball;
    ball.addEllipse(at, r, r);
    paintShadow(p, ball, QPointF(0.8, 1.2), 1.0, QColor(20, 0, 60, 110));
    // The circle is offset to the upper left, and its radius of 1.5r just reaches the far lower
    // right edge, about 1.495r away. The darkest stop therefore lands on the side turned from the
    // light.
    QRadialGradient glass(at + QPointF(-r * 0.35, -r * 0.35), r * 1.5, at + QPointF(-r * 0.3, -r * 0.3));
    glass.setColorAt(0.0, QColor(206, 190, 255));
    glass.setColorAt(0.35, QColor(110, 70, 220));
    glass.setColorAt(0.8, QColor(52, 20, 140));
    glass.setColorAt(1.0, QColor(30, 8, 80));
    p.fillPath(ball, glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(at + QPointF(-r * 0.36, -r * 0.4), r * 0.22, r * 0.16);
    p.setBrush(QColor(190, 160, 255, 120));
    p.drawEllipse(at + QPointF(r * 0.3, r * 0.42), r * 0.3, r * 0.14);
  });
}

void paintRomanFace(QPainter& p, qreal s, int face) {
  const CubeLook look{QColor(252, 240, 212),
                      QColor(230, 210, 172),
                      QColor(192, 166, 122),
                      QColor(132, 106, 70),
                      QColor(248, 236, 210),
                      QColor(230, 212, 176),
                      QColor(196, 172, 130),
                      QColor(110, 80, 44, 220),
                      0.08,
                      0.045,
                      30};
  const qreal toDevice = std::sqrt(std::abs(p.worldTransform().determinant()));
  paintCube(p, s, look, [&](QPainter& q, const QPainterPath&) {
    // Travertine: pores and faint bands.
    QRandomGenerator rng(static_cast<quint32>(70 + face));
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
      const QPointF at(s * (rng.generateDouble() - 0.5), s * (rng.generateDouble() - 0.5));
      const qreal w = s * (0.006 + 0.02 * rng.generateDouble());
      q.setBrush(QColor(140, 110, 70, 40 + rng.bounded(60)));
      q.drawEllipse(at, w, w * 0.5);
    }
    for (int i = 0; i < 5; ++i) {
      q.setBrush(QColor(170, 140, 96, 20));
      // The band tops lie at 0.12, 0.31, 0.50, 0.69 and 0.88 of the side, so the last ends at
      // 0.915, still on the tile.
      q.drawRect(QRectF(-s / 2, -s / 2 + s * (0.12 + 0.19 * i), s, s * 0.035));
    }
  });
  // A carved border and the numeral, cut in and filled with red ochre.
  const QPainterPath border = roundedBox(QRectF(-s * 0.36, -s * 0.36, s * 0.72, s * 0.72), s * 0.03) -
                              roundedBox(QRectF(-s * 0.335, -s * 0.335, s * 0.67, s * 0.67), s * 0.02);
  static const std::array<const char*, 6> numerals{"I", "II", "III", "IV", "V", "VI"};
  QFont font = pixelFont("Liberation Serif", s * 0.46, true);
  QPainterPath numeral =
      centredTextPath(font, QString::fromLatin1(numerals[static_cast<size_t>(face - 1)]), QPointF(0, 0));
  // Fit the widest numerals inside the border and centre the capitals vertically.
  const QRectF box = numeral.boundingRect();
  // Squeezes a numeral wider than 0.56s and leaves narrower ones alone: a width of 0.7s gives a
  // factor of 0.8, while "I" stays at 1. Only the width is scaled, so the capitals keep one height
  // on all six faces.
  const qreal fit = std::min(1.0, s * 0.56 / box.width());
  numeral = QTransform().scale(fit, 1.0).map(numeral);
  // Centres on the drawn outline itself, which does not depend on the font's ascent and descent.
  numeral.translate(0, -numeral.boundingRect().center().y());
  for (const QPainterPath& cut : {border, numeral}) {
    p.fillPath(cut, QColor(150, 44, 24));
    paintInnerShadow(p, cut, QPointF(s * 0.012, s * 0.016) * toDevice, s * 0.012 * toDevice, QColor(50, 8, 0, 200));
    // A pale line shifted down and right marks the lower lip of the cut, where light from the
    // upper left would strike. The brush must be empty, or drawing the shifted path would paint
    // over the ochre.
    p.setPen(QPen(QColor(255, 246, 220, 150), s * 0.008));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cut.translated(s * 0.006, s * 0.008));
  }
}

// Doubles as the shape of the contact shadow. Its 0.48 must agree with the radius in
// paintSpheresFace, which the pips' foreshortening relies on.
QPainterPath sphereOutline(qreal s) {
  QPainterPath ball;
  ball.addEllipse(QPointF(0, 0), s * 0.48, s * 0.48);
  return ball;
}

void paintSpheresFace(QPainter& p, qreal s, int face) {
  // A glossy yellow ball; the pips wrap round it and narrow towards its edge.
  const qreal radius = s * 0.48;
  const QPainterPath ball = sphereOutline(s);
  QRadialGradient body(QPointF(-s * 0.02, -s * 0.02), radius * 1.04, QPointF(-s * 0.2, -s * 0.22));
  body.setColorAt(0.0, QColor(255, 250, 196));
  body.setColorAt(0.3, QColor(252, 214, 50));
  body.setColorAt(0.78, QColor(214, 150, 0));
  body.setColorAt(1.0, QColor(128, 72, 0));
  p.fillPath(ball, body);
  // Light bounced up from the felt along the lower edge.
  QRadialGradient bounce(QPointF(s * 0.1, s * 0.42), s * 0.32);
  bounce.setColorAt(0.0, QColor(150, 220, 120, 70));
  bounce.setColorAt(1.0, QColor(150, 220, 120, 0));
  p.fillPath(ball, bounce);

  forEachPip(
      s, face,
      [&](QPointF at, qreal r) {
        const qreal d = std::hypot(at.x(), at.y());
        // On a sphere, the distance from the centre over the radius is the sine of the tilt. At d
        // = 0.38s the ratio is 0.79, the tilt about 52 degrees and the pip 0.61 of its full width.
        // The cap at 0.95 keeps the argument valid for asin and the pip at least 0.31 wide.
        const qreal tilt = std::asin(std::min(0.95, d / radius));  // how far the pip faces away
        QPainterPath pip;
        pip.addEllipse(QPointF(0, 0), r * std::cos(tilt), r);
        const qreal angle = d > 0 ? std::atan2(at.y(), at.x()) * 180 / kPi : 0;
        // The transform applied last in this chain acts first: the pip turns about its own centre,
        // bringing its narrow axis in line with the ball's centre, and then moves into place. The
        // other order would swing it round the ball.
        pip = QTransform().translate(at.x(), at.y()).rotate(angle).map(pip);
        QRadialGradient ink(at + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
        ink.setColorAt(0.0, QColor(70, 60, 90));
        ink.setColorAt(1.0, QColor(14, 10, 30));
        p.fillPath(pip, ink);
      },
      0.1, 0.27);
  // The gloss goes over the pips too: the ball is lacquered.
  QPainterPath highlight;
  highlight.addEllipse(QRectF(-s * 0.34, -s * 0.4, s * 0.36, s * 0.24));
  // The gradient shares the ellipse's centre but reaches beyond it, so at the top and bottom edges
  // the white still has an alpha of about 92. That leaves the highlight a visible rim.
  QRadialGradient shine(QPointF(-s * 0.16, -s * 0.28), s * 0.2);
  shine.setColorAt(0.0, QColor(255, 255, 255, 230));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(highlight, shine);
  p.setPen(QPen(QColor(110, 60, 0, 160), s * 0.01));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ball);
}

}  // namespace artgen
