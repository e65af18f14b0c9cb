#pragma once
// Text as the library's windows draw it: the outline of the glyphs stroked
// with a pen, then filled, so the fill covers the inner half of the outline.

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

namespace tp::pipcore {

// Font styles, combinable.
enum FontStyle : int { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// A font of `family` with an em size in pixels.
QFont emFont(const char* family, qreal emSize, int style);

// The glyph outlines of `text` laid out in `box`: lines break at line feeds
// and between words wider than the box; `alignment` places the lines
// horizontally and the block vertically. Text may run past the box.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment);

// The height the text takes when laid out `width` wide.
qreal measuredHeight(const QString& text, const QFont& font, qreal width);

void DrawOutlinedText(QPainter& graphics, const QRectF& box, const QString& text, const char* family, qreal emSize,
                      int style, Qt::Alignment alignment, const QPen& outline, const QBrush& fill);

// The windows' colours: yellow text in a black outline 3 wide.
inline const QColor kTextYellow(0xFF, 0xFF, 0x00);
QPen blackOutline();

// Every smoothing hint on.
void smoothDrawing(QPainter& painter);

}  // namespace tp::pipcore
