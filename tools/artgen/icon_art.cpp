// The program icon: two red dice tumbling over each other, a 5 below and a 1 in the air.
// Each size is drawn for its own pixels; the small ones drop gloss for outlines and big pips.

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace artgen {

namespace {

// At 16 px a turned die smears its pips, so this one is laid out on the pixel grid by hand:
// square dice, two-pixel pips, a one-pixel dark rim.
void paintPixelDie(QPainter& p, QRect box, int face) {
  const QRectF outer = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient body(outer.topLeft(), outer.bottomRight());
  body.setColorAt(0.0, QColor(250, 84, 72));
  body.setColorAt(0.5, QColor(214, 26, 36));
  body.setColorAt(1.0, QColor(150, 10, 22));
  p.setPen(QPen(QColor(70, 0, 10), 1.0));
  p.setBrush(body);
  const qreal corner = box.width() > 10 ? 2.2 : 1.6;
  p.drawRoundedRect(outer, corner, corner);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Pips two pixels square, centred, one red pixel between them and the rim.
  const int step = 3;
  const QPoint centre = box.topLeft() + QPoint(box.width() / 2 - 1, box.height() / 2 - 1);
  auto pip = [&](int dx, int dy) {
    p.fillRect(QRect(centre + QPoint(dx * step, dy * step), QSize(2, 2)), QColor(255, 252, 246));
  };
  if (face == 1) {
    pip(0, 0);
  } else {
    pip(-1, -1);
    pip(1, -1);
    pip(0, 0);
    pip(-1, 1);
    pip(1, 1);
  }
  p.restore();
}

QImage drawTinyIcon() {
  QImage image = transparentCanvas(16, 16);
  QPainter p(&image);
  smoothHints(p);
  // Here the 1 tumbles behind the 5, so every pip of the 5 shows.
  paintPixelDie(p, QRect(8, 0, 8, 8), 1);
  paintShadow(p, roundedBox(QRectF(0.5, 4.5, 11, 11), 2.2), QPointF(0.5, 0.5), 0.6, QColor(0, 0, 0, 120));
  paintPixelDie(p, QRect(0, 4, 12, 12), 5);
  return image;
}

// The large design on a px x px canvas of any paint device.
void paintProgramIcon(QPainter& p, int px) {
  smoothHints(p);
  const qreal n = px;
  const DieDetail detail = px <= 32 ? DieDetail::Simple : DieDetail::Full;

  // The flying die only clips the corner of the one below, so all five pips stay in view.
  const DiePose lower{QPointF(0.37 * n, 0.635 * n), 0.52 * n, -14};
  const DiePose upper{QPointF(0.71 * n, 0.31 * n), 0.43 * n, 24};

  const qreal blur = std::max<qreal>(0.6, n * 0.025);
  paintShadow(p, dieSilhouette(lower), QPointF(n * 0.02, n * 0.035), blur, QColor(0, 0, 0, 120));
  paintDie(p, lower, 5, detail);
  // The flying die throws a softer shadow onto the one below.
  paintShadow(p, dieSilhouette(upper), QPointF(n * 0.03, n * 0.05), blur * 1.4, QColor(40, 0, 0, 110));
  paintDie(p, upper, 1, detail);
}

}  // namespace

QImage drawProgramIcon(int px) {
  if (px <= 16) return drawTinyIcon();
  QImage image = transparentCanvas(px, px);
  QPainter p(&image);
  paintProgramIcon(p, px);
  return image;
}

QByteArray drawProgramIconSvg() {
  constexpr int kSide = 256;
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kSide, kSide));
  svg.setViewBox(QRect(0, 0, kSide, kSide));
  svg.setTitle("Tumblepip");
  svg.setDescription("Two red dice tumbling over each other");
  QPainter p(&svg);
  paintProgramIcon(p, kSide);
  p.end();
  return buffer.data();
}

}  // namespace artgen
