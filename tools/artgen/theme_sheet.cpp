/*
 * Lays out one picture for comparing themes: dice sets run down the left, each at 1x and 2x, and
 * backgrounds fill a two-column grid on the right with sample status lines over them.
 * drawThemeSheet first works out the sheet's size from a sample dice row and the background
 * constants, then has trayRow and backgroundMock render each entry into its slot. The list of dice
 * sets must not be empty, because its first entry supplies the measurements.
 */
#include "tools/artgen/theme_sheet.h"

#include "settings/colours.h"
#include "tools/artgen/paint_kit.h"

namespace artgen {
namespace {

constexpr int kGap = 20;
const QColor kSheet(226, 222, 214);
const QColor kLabel(50, 46, 40);

// Six dice as the game shows them: 54 px boxes 6 px apart on the tray (cells halved at 1x).
QImage trayRow(const DiceSet& set, int scale) {
  // With 54 px boxes, a 1x row is 16 + 324 + 30 = 370 wide and 16 + 54 = 70 high; scale 2 doubles
  // both.
  const int box = kDieCell / 2 * scale, gap = 6 * scale, pad = 8 * scale;
  QImage row(pad * 2 + box * 6 + gap * 5, pad * 2 + box, QImage::Format_RGB32);
  row.fill(set.tray);
  QPainter p(&row);
  smoothHints(p);
  for (int face = 1; face <= 6; ++face) {
    // The strip holds the faces side by side from 1 to 6, so face 3 starts two cells in.
    const QImage cell = set.strip.copy((face - 1) * kDieCell, 0, kDieCell, kDieCell);
    p.drawImage(QRect(pad + (face - 1) * (box + gap), pad, box, box),
                scale == 2 ? cell : cell.scaled(box, box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return row;
}

QColor paletteColour(int index) {
  const tp::Rgb c = tp::rgbOf(tp::kTextPalette.at(static_cast<size_t>(index)));
  return QColor(c.red, c.green, c.blue);
}

// A background at its on-screen size with the status texts in its colour over it.
QImage backgroundMock(const Background& b) {
  // Halved before the text goes on, because the rectangles below are in on-screen pixels.
  QImage image =
      b.picture.scaled(b.picture.width() / 2, b.picture.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  smoothHints(p);
  p.setPen(paletteColour(b.textColour));
  QFont big("DejaVu Sans");
  big.setPointSizeF(15.75);
  p.setFont(big);
  p.drawText(QRect(16, 308, 361, 33), Qt::AlignHCenter, "Alice rolled 350!");
  QFont label("DejaVu Sans");
  label.setPointSizeF(11.25);
  label.setBold(true);
  p.setFont(label);
  p.drawText(QRect(8, 344, 377, 25), Qt::AlignHCenter, "1 5 5 2 3 4");
  // Both captions end at x = 193 (16 + 177 and 8 + 185) and their values start at 208, which lines
  // the pairs up.
  p.drawText(QRect(16, 376, 177, 25), Qt::AlignRight, "Current Player:");
  p.drawText(QRect(208, 376, 113, 25), Qt::AlignLeft, "Alice");
  p.drawText(QRect(8, 400, 185, 25), Qt::AlignRight, "Score This Turn:");
  p.drawText(QRect(208, 400, 65, 25), Qt::AlignLeft, "350");
  return image;
}

}  // namespace

QImage drawThemeSheet(const std::vector<DiceSet>& diceSets, const std::vector<Background>& backgrounds) {
  // Row size depends on the cell and scale, not on the set, so the first set can stand for the
  // others.
  const int diceWidth = kGap + trayRow(diceSets.front(), 1).width() + kGap + trayRow(diceSets.front(), 2).width();
  // The extra 30 holds the 22 above the picture for its label and 8 of space below.
  const int rowHeight = trayRow(diceSets.front(), 2).height() + 30;
  const int columns = 2;
  const int thumbWidth = kBackgroundWidth / 2, thumbHeight = kBackgroundHeight / 2;
  // Rounds up, so five backgrounds take (5 + 1) / 2 = 3 rows.
  const int backRows = (static_cast<int>(backgrounds.size()) + columns - 1) / columns;
  const int width = diceWidth + 2 * kGap + columns * (thumbWidth + kGap);
  // The taller of the two sides sets the height.
  const int height =
      std::max(kGap + rowHeight * static_cast<int>(diceSets.size()), kGap + backRows * (thumbHeight + 30 + kGap));
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(kSheet);
  QPainter p(&sheet);
  smoothHints(p);
  p.setFont(pixelFont("DejaVu Sans", 14, true));
  p.setPen(kLabel);
  int y = kGap;
  for (const DiceSet& set : diceSets) {
    const QImage one = trayRow(set, 1), two = trayRow(set, 2);
    p.drawText(QPointF(kGap, y + 14), set.name + "  (1x, 2x)");
    p.drawImage(kGap, y + 22, one);
    p.drawImage(kGap * 2 + one.width(), y + 22, two);
    y += rowHeight;
  }
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    // Fills left to right, then down: i = 3 lands in column 1, row 1, counting from 0.
    const int x = diceWidth + 2 * kGap + static_cast<int>(i % columns) * (thumbWidth + kGap);
    const int top = kGap + static_cast<int>(i / columns) * (thumbHeight + 30 + kGap);
    p.drawText(QPointF(x, top + 14),
               QString("%1  (text colour %2)").arg(backgrounds[i].name).arg(backgrounds[i].textColour));
    p.drawImage(x, top + 22, backgroundMock(backgrounds[i]));
  }
  return sheet;
}

}  // namespace artgen
