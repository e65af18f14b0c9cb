// The review sheet: each picture where the game shows it, at 1x and 2x.

#include "tools/artgen/contact_sheet.h"

#include "assets/banner_title.h"
#include "assets/hand_hotspot.h"
#include "tools/artgen/paint_kit.h"

namespace artgen {
namespace {

// Builds one large image for judging the game's pictures by eye: mock screens, dice trays, cursors
// and icons, each under a caption. drawContactSheet has every panel painted into an image of its
// own, then hands it to SheetWriter, which copies it to a fixed spot. The mock screens use logical
// pixels on a painter scaled by 1 or 2, and place() fits the 2x artwork into them. Pictures are
// looked up by name in the ArtSet; an unknown name yields a null image, which leaves a gap instead
// of stopping the run.
const QColor kSheet(226, 222, 214);
const QColor kLabel(50, 46, 40);

// Draws a picture made at 2x into a logical rectangle of a canvas painted at `scale`.
// At 1x it is averaged down first, as a 1x screen would show it.
void place(QPainter& p, const QRectF& logical, const QImage& art, qreal scale) {
  // The painter must already be scaled by the same factor. At 2x a 108 px die cell drawn into a 54
  // px logical box covers 108 device pixels, one to one; at 1x it is shrunk to 54 px here and
  // drawn at that size.
  if (scale < 1.5) {
    p.drawImage(logical.topLeft(),
                art.scaled(logical.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else {
    p.drawImage(logical, art);
  }
}

QImage canvasFor(QSizeF logical, qreal scale, const QColor& fill) {
  QImage image(qRound(logical.width() * scale), qRound(logical.height() * scale), QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// The main window's game area with dice, markers, dividers, title bar and status text.
QImage gameMock(const ArtSet& art, qreal scale) {
  QImage image = canvasFor({393, 515}, scale, Qt::black);
  QPainter p(&image);
  smoothHints(p);
  // From here on coordinates are logical, so one set of numbers serves both the 393 x 515 and the
  // 786 x 1030 canvas.
  p.scale(scale, scale);
  place(p, QRectF(0, 0, 393, 515), art.satin, scale);
  place(p, QRectF(2, 0, 389, 21), art.picture("title_strip"), scale);
  QFont menu("DejaVu Sans");
  menu.setPointSizeF(8.25);
  menu.setBold(true);
  p.setFont(menu);
  p.setPen(QColor(255, 255, 0));
  p.drawText(QPointF(8, 15), "Game");
  p.drawText(QPointF(72, 15), "Help");

  // Cells lie side by side from face 1 on, so face 3 starts at x = 216.
  auto dieCell = [&](int face) { return art.diceStrip.copy((face - 1) * 108, 0, 108, 108); };
  const int rolled[] = {1, 3, 5, 2, 5, 6};
  for (int i = 0; i < 6; ++i) {
    const QRectF box(21 + i * 60, 29, 54, 54);
    place(p, box, dieCell(rolled[i]), scale);
    if (rolled[i] == 1 || rolled[i] == 5)
      place(p, QRectF(box.center().x() - 4, box.top() - 10, 8, 8), art.picture("marker"), scale);
  }
  const int kept[] = {1, 1, 5};
  for (int i = 0; i < 3; ++i) {
    const QRectF box(21 + i * 66, 101, 54, 54);
    place(p, box, dieCell(kept[i]), scale);
    // Centred in the 12 px gap between two boxes: for i = 1 the gap runs from 75 to 87 and the
    // divider from 78.5 to 83.5. The first die has no neighbour on its left, so it gets none.
    if (i > 0) place(p, QRectF(box.left() - 8.5, 99, 5, 58), art.picture("divider"), scale);
  }
  QFont status("DejaVu Sans");
  status.setPointSizeF(9.75);
  status.setBold(true);
  p.setFont(status);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 312, 393, 20), Qt::AlignHCenter, "Alice is rolling...");
  p.drawText(QRectF(0, 372, 393, 20), Qt::AlignHCenter, "Score: 2,450     Bob: 1,900");
  p.setPen(QColor(255, 255, 0));
  p.drawText(QRectF(0, 342, 393, 20), Qt::AlignHCenter, "This turn: 350");
  QFont small("DejaVu Sans");
  small.setPointSizeF(8.25);
  p.setFont(small);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 400, 393, 20), Qt::AlignHCenter, "Pick scoring dice, then roll or bank.");
  return image;
}

QImage congratsMock(const ArtSet& art, qreal scale) {
  QImage image = canvasFor({393, 513}, scale, tone::windowBlue);
  QPainter p(&image);
  smoothHints(p);
  p.scale(scale, scale);
  place(p, QRectF(0, 0, 393, 513), art.picture("congrats"), scale);
  QFont name("Comic Neue");
  name.setPointSizeF(20);
  name.setBold(true);
  p.setFont(name);
  p.setPen(QColor(255, 255, 0));
  p.drawText(QRectF(0, 300, 393, 50), Qt::AlignCenter, "Alice");
  const char* buttons[] = {"Play Again", "High Rollers", "Close"};
  QFont label("DejaVu Sans");
  label.setPointSizeF(8.25);
  p.setFont(label);
  for (int i = 0; i < 3; ++i) {
    const QRectF b(22 + i * 120, 458, 108, 32);
    p.setPen(QColor(80, 80, 80));
    p.setBrush(QColor(236, 236, 236));
    p.drawRoundedRect(b, 3, 3);
    p.setPen(Qt::black);
    p.drawText(b, Qt::AlignCenter, buttons[i]);
  }
  return image;
}

QImage highRollersMock(const ArtSet& art, qreal scale) {
  QImage image = canvasFor({391, 330}, scale, tone::windowBlue);
  QPainter p(&image);
  smoothHints(p);
  p.scale(scale, scale);
  // The title painter takes the scale itself, so place() isn't needed. The title's box and the
  // dice picture's box both end at y = 153, so the dice must be drawn second to lie on top.
  p.drawImage(QRectF(10, 6, 371, 147), tp::art::drawBannerTitle("High Rollers", scale));
  place(p, QRectF(100, 91, 190, 62), art.picture("highrollers_dice"), scale);
  QFont row("DejaVu Sans");
  row.setPointSizeF(9);
  p.setFont(row);
  p.setPen(Qt::white);
  const char* rows[] = {"1.  Alice      10,350", "2.  Bob         9,900", "3.  Carol       8,050"};
  for (int i = 0; i < 3; ++i) p.drawText(QPointF(110, 190 + i * 24), rows[i]);
  return image;
}

QImage iconPanel(const ArtSet& art, const QColor& fill) {
  // Six icons need seven 14 px gaps, counting both ends: 544 + 98 = 642 px wide.
  QImage image(16 + 32 + 48 + 64 + 128 + 256 + 7 * 14, 256 + 28, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  QPainter p(&image);
  int x = 14;
  for (const int px : {16, 32, 48, 64, 128, 256}) {
    // Drawn at their own pixel size, with the bottoms lined up at y = 270; x runs 14, 44, 90, 152,
    // 230, 372.
    p.drawImage(x, 14 + 256 - px, art.picture(QString("icon_%1").arg(px)));
    x += px + 14;
  }
  return image;
}

QImage cursorPanel(const ArtSet& art) {
  const QImage hand = art.picture("hand_pointer");
  const QImage hand1x = hand.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage image(360, 110, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(240, 240, 240));
  QPainter p(&image);
  smoothHints(p);
  // Satin goes under the left pair of hands and plain grey stays under the right pair. The 360 x
  // 220 source is halved, which shows 2x artwork at its 1x size.
  p.drawImage(QRectF(0, 0, 180, 110), art.satin, QRectF(200, 500, 360, 220));
  p.drawImage(20, 20, hand1x);
  p.drawImage(80, 20, hand);
  p.drawImage(200, 20, hand1x);
  p.drawImage(260, 20, hand);
  // The hotspot, to check it lands on the fingertip.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 220, 255));
  // The extra 0.5 aims at the middle of the hotspot pixel. At 2x that pixel is two device pixels
  // wide, so its middle is at 2 * hotspot + 1.
  p.drawEllipse(QPointF(200 + tp::kHandHotspotX + 0.5, 20 + tp::kHandHotspotY + 0.5), 1.0, 1.0);
  p.drawEllipse(QPointF(260 + 2 * tp::kHandHotspotX + 1, 20 + 2 * tp::kHandHotspotY + 1), 1.5, 1.5);
  return image;
}

class SheetWriter {
 public:
  // The painter stays open on the sheet for the writer's whole life, so the sheet must outlive the
  // writer.
  explicit SheetWriter(QImage& sheet) : m_painter(&sheet) { smoothHints(m_painter); }

  // Puts an image at (x, y) with a caption above it; returns its bottom edge.
  int put(int x, int y, const QImage& image, const QString& caption) {
    m_painter.setPen(kLabel);
    m_painter.setFont(pixelFont("DejaVu Sans", 14, true));
    m_painter.drawText(QPointF(x, y + 14), caption);
    m_painter.drawImage(x, y + 22, image);
    return y + 22 + image.height();
  }

 private:
  QPainter m_painter;
};

}  // namespace

QImage drawContactSheet(const ArtSet& art) {
  QImage sheet(2560, 2660, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(kSheet);
  SheetWriter w(sheet);

  QImage tray1x(324 + 24, 54 + 24, QImage::Format_ARGB32_Premultiplied);
  tray1x.fill(tone::trayGreen);
  // The temporary painter ends with this statement, so the tray is finished before put() reads it.
  QPainter(&tray1x).drawImage(12, 12, art.diceStrip.scaled(324, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  QImage tray2x(648 + 48, 108 + 48, QImage::Format_ARGB32_Premultiplied);
  tray2x.fill(tone::trayGreen);
  QPainter(&tray2x).drawImage(24, 24, art.diceStrip);
  w.put(20, 20, tray1x, "Dice/Red.bmp at 1x (54 px boxes)");
  w.put(400, 20, tray2x, "Dice/Red.bmp at 2x");
  w.put(1130, 20, cursorPanel(art), "hand_pointer at 1x and 2x (blue dot: hotspot)");

  const int row2 = 220;
  w.put(20, row2, gameMock(art, 1), "Satin + title_strip, marker, divider at 1x");
  w.put(440, row2, gameMock(art, 2), "Same at 2x");
  w.put(1260, row2, congratsMock(art, 1), "congrats at 1x");
  const int hrBottom = w.put(1690, row2, highRollersMock(art, 1), "the drawn title + highrollers_dice at 1x");
  w.put(1690, hrBottom + 20, highRollersMock(art, 2), "High rollers at 2x");

  // Positions are fixed by hand, so a taller mock needs a new offset: the 2x game area ends at 220
  // + 22 + 1030 = 1272, just above this row at 1300.
  const int row3 = row2 + 1080;
  w.put(20, row3, congratsMock(art, 2), "congrats at 2x");
  w.put(840, row3, iconPanel(art, QColor(216, 216, 216)), "icons on light grey");
  w.put(840, row3 + 330, iconPanel(art, QColor(58, 58, 58)), "icons on dark grey");
  return sheet;
}

}  // namespace artgen
