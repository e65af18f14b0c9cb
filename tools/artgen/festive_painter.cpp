/*
 * Paints celebration ornaments from paths and gradients: a burst of rays, scattered confetti, a
 * laurel branch, a gold cup and a ribbon banner. The five painters do not call one another and
 * keep no state between calls; the small curve and leaf helpers serve the laurel. Depth comes
 * purely from drawing order, back to front, so moving a block changes what hides what. Sizes are
 * mostly shares of the box, length or scale passed in. The laurel, the cup and the banner change
 * the painter's pen without restoring it, so a caller should set its own afterwards.
 */
#include "tools/artgen/festive_painter.h"

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QRandomGenerator>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr qreal kPi = std::numbers::pi;

// Evaluates the same quadratic curve that quadTo draws, so points found here lie exactly on the
// stem. At t = 0.5 the result is a quarter of each end plus half of the control point.
QPointF quadPoint(QPointF a, QPointF c, QPointF b, qreal t) {
  const qreal u = 1.0 - t;
  return u * u * a + 2.0 * u * t * c + t * t * b;
}

// The derivative of quadPoint. Its length varies along the curve, so only its direction is of use
// here.
QPointF quadTangent(QPointF a, QPointF c, QPointF b, qreal t) { return 2.0 * (1.0 - t) * (c - a) + 2.0 * t * (b - c); }

// With y pointing down, positive angles turn clockwise, which is what QPainter::rotate expects;
// the result can go straight to it.
qreal degreesOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180.0 / kPi; }

// A pointed leaf lying along +x from the origin.
QPainterPath leafShape(qreal length) {
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  // A quadratic curve reaches only half the height of its control point, so each side bulges 0.17
  // of the length. The base stays at the origin, where the caller's rotation pivots.
  leaf.quadTo(length * 0.45, -length * 0.34, length, 0);
  leaf.quadTo(length * 0.45, length * 0.34, 0, 0);
  return leaf;
}

}  // namespace

void paintRays(QPainter& p, QPointF centre, qreal reach, int count, const QColor& colour) {
  QPainterPath rays;
  // Each step is half ray and half gap: a count of 12 gives steps of 30 degrees with rays 15
  // degrees wide. A count of zero leaves the path empty and nothing is drawn.
  const qreal step = 2.0 * kPi / count;
  for (int i = 0; i < count; ++i) {
    const qreal a0 = i * step;
    const qreal a1 = a0 + step * 0.5;
    rays.moveTo(centre);
    rays.lineTo(centre + reach * QPointF(std::cos(a0), std::sin(a0)));
    rays.lineTo(centre + reach * QPointF(std::cos(a1), std::sin(a1)));
    rays.closeSubpath();
  }
  QRadialGradient fade(centre, reach);
  fade.setColorAt(0.0, colour);
  // The alpha is multiplied rather than set, so a translucent colour stays in proportion: 0.8 at
  // the centre becomes 0.44 here. Reaching zero at the full radius also hides the straight outer
  // edges of the wedges.
  fade.setColorAt(0.45, withAlpha(colour, colour.alphaF() * 0.55));
  fade.setColorAt(1.0, withAlpha(colour, 0.0));
  p.fillPath(rays, fade);
}

// Picks random points in the area and keeps those the callback accepts, which must hold a callable
// function. The pieces come from one seeded generator, so the same arguments give the same
// scatter, and an extra draw anywhere changes the pieces after it.
void paintConfetti(QPainter& p, const QRectF& area, int count, quint32 seed, qreal scale,
                   const std::function<bool(QPointF)>& allowed) {
  static const std::array<QColor, 8> colours = {QColor(255, 214, 64),  QColor(238, 52, 64),  QColor(255, 255, 255),
                                                QColor(255, 128, 196), QColor(90, 224, 150), QColor(186, 120, 255),
                                                QColor(255, 150, 40),  QColor(255, 236, 150)};
  QRandomGenerator rng(seed);
  auto uniform = [&](qreal lo, qreal hi) { return lo + rng.generateDouble() * (hi - lo); };
  // The cap of 40 tries a piece ends the loop even if the callback refuses nearly everything.
  // Asking for 100 pieces allows 4000 tries, after which fewer than 100 may have been drawn.
  for (int placed = 0, tries = 0; placed < count && tries < count * 40; ++tries) {
    const QPointF at(uniform(area.left(), area.right()), uniform(area.top(), area.bottom()));
    if (!allowed(at)) continue;
    ++placed;
    const QColor c = colours[rng.bounded(static_cast<quint32>(colours.size()))];
    p.save();
    p.translate(at);
    p.rotate(uniform(0, 360));
    // Out of ten values, 0 to 5 give a strip, 6 and 7 a dot, and 8 and 9 a curl: about 60, 20 and
    // 20 percent.
    const int kind = static_cast<int>(rng.bounded(10u));
    if (kind < 6) {
      // A paper strip, twisted so one end catches more light than the other.
      const qreal w = uniform(2.0, 3.2) * scale;
      // The second factor shortens the strip as if it were tipped away from the viewer, so lengths
      // range from about 2 to 8 times the scale.
      const qreal h = uniform(4.5, 8.0) * scale * uniform(0.45, 1.0);
      QLinearGradient twist(0, -h / 2, 0, h / 2);
      twist.setColorAt(0.0, c.lighter(135));
      twist.setColorAt(0.5, c);
      twist.setColorAt(1.0, c.darker(150));
      p.fillRect(QRectF(-w / 2, -h / 2, w, h), twist);
    } else if (kind < 8) {
      const qreal r = uniform(1.4, 2.3) * scale;
      QRadialGradient dot(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
      dot.setColorAt(0.0, c.lighter(140));
      dot.setColorAt(1.0, c.darker(130));
      p.setPen(Qt::NoPen);
      p.setBrush(dot);
      p.drawEllipse(QPointF(0, 0), r, r);
    } else {
      // A curl of streamer.
      const qreal s = uniform(3.0, 5.0) * scale;
      QPainterPath curl;
      curl.moveTo(-s, 0);
      curl.cubicTo(-s * 0.5, -s * 0.8, 0, s * 0.8, s * 0.5, 0);
      // The first control point continues the direction in which the previous curve arrives, (0.5,
      // -0.8) against (0.25, -0.4), so the streamer bends on without a kink.
      curl.cubicTo(s * 0.75, -s * 0.4, s, -s * 0.2, s * 1.1, 0.2 * s);
      p.setPen(QPen(c, 1.1 * scale, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(curl);
    }
    p.restore();
  }
}

// The side should be +1 or -1 and selects which way the branch bows, so two calls can mirror each
// other. The stem is drawn first and the leaves cover it.
void paintLaurel(QPainter& p, QPointF base, QPointF tip, int side, qreal leafSize) {
  const QPointF chord = tip - base;
  const QPointF normal(-chord.y(), chord.x());
  // The normal is as long as the chord, so 0.28 is a share of the branch's length, and the curve
  // itself bows half of that. From (0,0) up to (0,-100) with side +1 the control point is
  // (28,-50), and the stem swings 14 to the right.
  const QPointF control = (base + tip) / 2.0 + normal * (0.28 * side);

  QPainterPath stem;
  stem.moveTo(base);
  stem.quadTo(control, tip);
  p.setPen(QPen(QColor(176, 118, 24), leafSize * 0.16, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);

  const int pairs = 9;
  for (int i = 0; i <= pairs; ++i) {
    // Runs from 0.08 to 0.98, leaving a little bare stem at the base. Starting the product with
    // 0.9 keeps the division in floating point.
    const qreal t = 0.08 + 0.9 * i / pairs;
    const QPointF at = quadPoint(base, control, tip, t);
    const qreal heading = degreesOf(quadTangent(base, control, tip, t));
    // Leaves shrink towards the tip, from about 1.11 to 0.71 of the given size.
    const qreal length = leafSize * (1.15 - 0.45 * t);
    const bool last = i == pairs;
    for (const int which : {-1, +1}) {
      // The last position gets a single leaf pointing straight along the stem instead of a pair,
      // making 19 leaves in total.
      if (last && which > 0) continue;
      const qreal spread = last ? 0.0 : 42.0 * which;
      p.save();
      p.translate(at);
      p.rotate(heading + spread);
      const QPainterPath leaf = leafShape(length);
      // The gradient lies in the leaf's own turned frame, so the bright side turns with the leaf.
      QLinearGradient shine(0, -length * 0.2, 0, length * 0.2);
      shine.setColorAt(0.0, QColor(255, 238, 150));
      shine.setColorAt(0.5, QColor(232, 176, 44));
      shine.setColorAt(1.0, QColor(150, 92, 10));
      p.fillPath(leaf, shine);
      // The minimum width keeps the outline visible on small leaves; it takes over below a length
      // of 16.
      p.setPen(QPen(QColor(110, 64, 4, 200), std::max<qreal>(0.8, length * 0.05)));
      p.setBrush(Qt::NoBrush);
      p.drawPath(leaf);
      p.setPen(QPen(QColor(150, 92, 10, 170), std::max<qreal>(0.6, length * 0.035)));
      p.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.8, 0));
      p.restore();
    }
  }
}

// Stacks the cup from back to front: handles, plinth, foot and stem, bowl, rim. The parts share
// edges through their shares of the height, such as 0.78 where foot meets plinth, so these have to
// change together.
void paintTrophy(QPainter& p, const QRectF& box) {
  const qreal w = box.width();
  const qreal h = box.height();
  const qreal cx = box.center().x();
  const qreal top = box.top();
  const qreal rimY = top + 0.05 * h;
  const qreal bowlBottom = top + 0.50 * h;
  const qreal rimHalf = 0.33 * w;

  // Handles go behind the bowl.
  for (const int side : {-1, +1}) {
    QPainterPath handle;
    handle.moveTo(cx + side * (rimHalf - 0.02 * w), rimY + 0.07 * h);
    // The control points lie 0.53w from the centre, outside the box, but the curve itself reaches
    // only about 0.46w. With half the dark pen added it ends near 0.49w, just inside.
    handle.cubicTo(cx + side * (rimHalf + 0.2 * w), rimY + 0.02 * h, cx + side * (rimHalf + 0.2 * w), rimY + 0.30 * h,
                   cx + side * (0.16 * w), rimY + 0.38 * h);
    QLinearGradient metal =
        goldGradient(QPointF(cx + side * rimHalf, rimY), QPointF(cx + side * (rimHalf + 0.18 * w), rimY + 0.3 * h));
    p.setPen(QPen(QColor(96, 52, 4), 0.062 * w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    // Stroking the same path again with a narrower pen leaves 0.009w of the dark stroke showing on
    // either side as an outline.
    p.setPen(QPen(QBrush(metal), 0.044 * w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
  }

  // Plinth: dark lacquered wood with a gold plate.
  const QRectF plinth(cx - 0.30 * w, top + 0.78 * h, 0.60 * w, 0.22 * h);
  const QPainterPath plinthPath = roundedBox(plinth, 0.03 * w);
  QLinearGradient wood(0, plinth.top(), 0, plinth.bottom());
  wood.setColorAt(0.0, QColor(92, 40, 26));
  wood.setColorAt(0.15, QColor(60, 22, 14));
  wood.setColorAt(1.0, QColor(22, 8, 6));
  p.fillPath(plinthPath, wood);
  p.setPen(QPen(QColor(14, 4, 2), 0.006 * w));
  p.setBrush(Qt::NoBrush);
  p.drawPath(plinthPath);
  const QRectF plate = plinth.adjusted(0.09 * w, 0.05 * h, -0.09 * w, -0.05 * h);
  p.fillPath(roundedBox(plate, 0.012 * w), goldGradient(plate.topLeft(), plate.bottomRight()));
  p.setPen(QPen(QColor(110, 64, 4), 0.005 * w));
  p.drawPath(roundedBox(plate, 0.012 * w));
  for (const qreal fx : {0.3, 0.5, 0.7}) {
    paintSparkle(p, QPointF(plate.left() + fx * plate.width(), plate.center().y()), plate.height() * 0.32,
                 QColor(255, 255, 230));
  }

  // Foot and stem.
  QPainterPath foot;
  foot.moveTo(cx - 0.07 * w, top + 0.64 * h);
  foot.lineTo(cx + 0.07 * w, top + 0.64 * h);
  foot.cubicTo(cx + 0.10 * w, top + 0.72 * h, cx + 0.22 * w, top + 0.74 * h, cx + 0.24 * w, top + 0.78 * h);
  foot.lineTo(cx - 0.24 * w, top + 0.78 * h);
  foot.cubicTo(cx - 0.22 * w, top + 0.74 * h, cx - 0.10 * w, top + 0.72 * h, cx - 0.07 * w, top + 0.64 * h);
  foot.closeSubpath();
  QPainterPath stem;
  // Starts 0.02h above the bottom of the bowl, which is painted later and hides the join, and ends
  // at 0.64h, exactly where the foot begins.
  stem.addRect(QRectF(cx - 0.045 * w, bowlBottom - 0.02 * h, 0.09 * w, 0.16 * h));
  stem.addEllipse(QPointF(cx, top + 0.575 * h), 0.09 * w, 0.028 * h);
  // Merging the shapes lets the outline follow the whole silhouette, with no lines where shaft,
  // knob and foot overlap.
  stem = stem.united(foot);
  const QLinearGradient stemMetal = goldGradient(QPointF(cx - 0.24 * w, 0), QPointF(cx + 0.24 * w, 0));
  p.fillPath(stem, stemMetal);
  p.setPen(QPen(QColor(96, 52, 4), 0.007 * w));
  p.drawPath(stem);

  // The bowl.
  QPainterPath bowl;
  // Closing the path leaves a straight top edge at the rim's height; the rim's ellipse is painted
  // over it afterwards.
  bowl.moveTo(cx - rimHalf, rimY);
  bowl.cubicTo(cx - rimHalf, rimY + 0.30 * h, cx - 0.18 * w, bowlBottom - 0.02 * h, cx - 0.05 * w, bowlBottom);
  bowl.lineTo(cx + 0.05 * w, bowlBottom);
  bowl.cubicTo(cx + 0.18 * w, bowlBottom - 0.02 * h, cx + rimHalf, rimY + 0.30 * h, cx + rimHalf, rimY);
  bowl.closeSubpath();
  p.fillPath(bowl, goldGradient(QPointF(cx - rimHalf, 0), QPointF(cx + rimHalf, 0)));
  // Round the bowl's volume: shade its lower part.
  QRadialGradient volume(QPointF(cx - 0.08 * w, rimY + 0.12 * h), 0.45 * w);
  volume.setColorAt(0.0, QColor(255, 255, 255, 40));
  volume.setColorAt(0.6, QColor(0, 0, 0, 0));
  volume.setColorAt(1.0, QColor(60, 20, 0, 110));
  p.fillPath(bowl, volume);
  // A tall bright streak, the window the metal reflects.
  QPainterPath streak;
  streak.moveTo(cx - 0.20 * w, rimY + 0.05 * h);
  streak.cubicTo(cx - 0.20 * w, rimY + 0.22 * h, cx - 0.14 * w, rimY + 0.33 * h, cx - 0.08 * w, rimY + 0.38 * h);
  streak.cubicTo(cx - 0.12 * w, rimY + 0.30 * h, cx - 0.15 * w, rimY + 0.20 * h, cx - 0.14 * w, rimY + 0.05 * h);
  streak.closeSubpath();
  p.fillPath(streak, QColor(255, 255, 240, 170));
  p.setPen(QPen(QColor(96, 52, 4), 0.007 * w));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bowl);

  // The rim, seen slightly from above.
  const QRectF rim(cx - rimHalf - 0.01 * w, rimY - 0.035 * h, 2 * rimHalf + 0.02 * w, 0.07 * h);
  p.setPen(QPen(QColor(96, 52, 4), 0.007 * w));
  p.setBrush(goldGradient(rim.topLeft(), rim.topRight()));
  p.drawEllipse(rim);
  const QRectF mouth = rim.adjusted(0.025 * w, 0.012 * h, -0.025 * w, -0.012 * h);
  QLinearGradient inside(0, mouth.top(), 0, mouth.bottom());
  inside.setColorAt(0.0, QColor(90, 48, 4));
  inside.setColorAt(1.0, QColor(190, 124, 20));
  p.setBrush(inside);
  p.setPen(Qt::NoPen);
  p.drawEllipse(mouth);
}

// The band is only the middle part: the tails reach 0.9 of its height beyond each end and hang
// 0.32 below it, and the shadows go further. The caller has to leave room for that.
void paintRibbonBanner(QPainter& p, const QRectF& band) {
  const qreal h = band.height();
  const qreal tail = h * 0.9;
  const qreal drop = h * 0.32;
  const QColor ribbon(214, 30, 44);
  const QColor ribbonDark(140, 12, 26);

  // Tails first: they sit behind and below the main band.
  for (const int side : {-1, +1}) {
    // The tail starts half a height inside the band, where the body hides its end. With h = 100
    // and the band's left edge at 200, the inner end is at 250, the outer one at 110 and the notch
    // at 145.
    const qreal inner = side < 0 ? band.left() + h * 0.5 : band.right() - h * 0.5;
    const qreal outer = inner + side * (h * 0.5 + tail);
    QPainterPath tailPath;
    tailPath.moveTo(inner, band.top() + drop);
    tailPath.lineTo(outer, band.top() + drop);
    tailPath.lineTo(outer - side * h * 0.35, band.top() + drop + h * 0.5);
    tailPath.lineTo(outer, band.bottom() + drop);
    tailPath.lineTo(inner, band.bottom() + drop);
    tailPath.closeSubpath();
    paintShadow(p, tailPath, QPointF(0, h * 0.08), h * 0.08, QColor(0, 0, 40, 110));
    QLinearGradient shade(0, band.top() + drop, 0, band.bottom() + drop);
    shade.setColorAt(0.0, ribbon.darker(115));
    shade.setColorAt(1.0, ribbonDark);
    p.fillPath(tailPath, shade);
    // The fold where the tail tucks under the band.
    QPainterPath fold;
    const qreal edge = side < 0 ? band.left() : band.right();
    // This triangle must be drawn over the tail but before the body. It starts at the band's
    // bottom corner and widens outwards to the tail's lower edge.
    fold.moveTo(edge, band.bottom());
    fold.lineTo(edge + side * h * 0.5, band.bottom() + drop);
    fold.lineTo(edge, band.bottom() + drop);
    fold.closeSubpath();
    p.fillPath(fold, QColor(80, 4, 14));
  }

  const QPainterPath body = roundedBox(band, h * 0.08);
  paintShadow(p, body, QPointF(0, h * 0.1), h * 0.1, QColor(0, 0, 40, 120));
  QLinearGradient fill(0, band.top(), 0, band.bottom());
  fill.setColorAt(0.0, QColor(255, 92, 96));
  fill.setColorAt(0.12, ribbon);
  fill.setColorAt(0.85, QColor(176, 18, 34));
  fill.setColorAt(1.0, ribbonDark);
  p.fillPath(body, fill);
  // Gold piping along both long edges.
  p.setPen(QPen(QColor(255, 212, 90), h * 0.05));
  // The piping stops 0.1h short of the ends, which keeps it clear of the corners, rounded at
  // 0.08h.
  p.drawLine(QPointF(band.left() + h * 0.1, band.top() + h * 0.12),
             QPointF(band.right() - h * 0.1, band.top() + h * 0.12));
  p.drawLine(QPointF(band.left() + h * 0.1, band.bottom() - h * 0.12),
             QPointF(band.right() - h * 0.1, band.bottom() - h * 0.12));
}

}  // namespace artgen
