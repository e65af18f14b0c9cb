#include "pipcore/toolkit/outlined_text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <vector>

namespace tp::pipcore {

namespace {

struct Line {
  QString text;
  qreal width;
};

// Lines as they break in `width`, one at least per paragraph.
std::vector<Line> breakLines(const QString& text, const QFont& font, qreal width) {
  std::vector<Line> lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  for (const QString& paragraph : text.split('\n')) {
    if (paragraph.isEmpty()) {
      // An empty paragraph still counts as a line, so a blank line keeps its height.
      lines.push_back({QString(), 0});
      continue;
    }
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine returns an invalid line once the paragraph is used up. The width has to be set
    // before the line's length and natural width are read, since it decides where the line breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
    }
    layout.endLayout();
  }
  return lines;
}

}  // namespace

QFont emFont(const char* family, qreal emSize, int style) {
  QFont font(QString::fromUtf8(family));
  // Pixels rather than points, so the size does not depend on the screen's dots per inch.
  font.setPixelSize(qRound(emSize));
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  font.setUnderline((style & kUnderline) != 0);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Outlines as designed, the same at every size and on every screen.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment) {
  const QFontMetricsF metrics(font);
  const std::vector<Line> lines = breakLines(text, font, box.width());
  const qreal height = metrics.lineSpacing() * static_cast<qreal>(lines.size());
  qreal top = box.top();
  // With a box 100 high and three lines of 20, the block is 60 high and starts 20 below the box's
  // top. A block taller than the box gives a negative shift and overhangs equally above and below.
  if (alignment & Qt::AlignVCenter) top += (box.height() - height) / 2;
  if (alignment & Qt::AlignBottom) top += box.height() - height;

  // The underline is added by hand, as a bar under each line's outline.
  QFont glyphs = font;
  glyphs.setUnderline(false);
  QPainterPath path;
  // addText places text by its baseline, not its top, hence the added ascent.
  qreal baseline = top + metrics.ascent();
  for (const Line& line : lines) {
    qreal left = box.left();
    if (alignment & Qt::AlignHCenter) left += (box.width() - line.width) / 2;
    if (alignment & Qt::AlignRight) left += box.width() - line.width;
    path.addText(left, baseline, glyphs, line.text);
    if (font.underline() && !line.text.isEmpty()) {
      // underlinePos is a distance below the baseline, and the bar is as wide as the line was
      // measured.
      path.addRect(QRectF(left, baseline + metrics.underlinePos(), line.width, metrics.lineWidth()));
    }
    baseline += metrics.lineSpacing();
  }
  return path;
}

qreal measuredHeight(const QString& text, const QFont& font, qreal width) {
  return QFontMetricsF(font).lineSpacing() * static_cast<qreal>(breakLines(text, font, width).size());
}

void DrawOutlinedText(QPainter& graphics, const QRectF& box, const QString& text, const char* family, qreal emSize,
                      int style, Qt::Alignment alignment, const QPen& outline, const QBrush& fill) {
  const QPainterPath path = textPath(text, emFont(family, emSize, style), box, alignment);
  graphics.strokePath(path, outline);
  graphics.fillPath(path, fill);
}

QPen blackOutline() {
  QPen pen(Qt::black, 3);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void smoothDrawing(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

}  // namespace tp::pipcore
