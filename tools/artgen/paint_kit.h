#pragma once
// Small shared pieces for drawing: canvases, colours, fonts and text outlines.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace artgen {

// Every window picture is drawn at twice its on-screen size.
inline constexpr qreal kScale = 2.0;

// Colours the pictures share so they look like one set.
namespace tone {
inline const QColor trayGreen(0, 80, 0);
inline const QColor windowBlue(2, 127, 255);
inline const QColor goldLight(255, 240, 170);
inline const QColor gold(244, 196, 48);
inline const QColor goldDeep(196, 128, 20);
inline const QColor goldDark(110, 62, 8);
}  // namespace tone

// A transparent canvas ready for painting.
QImage transparentCanvas(int width, int height);

// A painter with every smoothing hint on.
void smoothHints(QPainter& painter);

QColor mixColor(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(const QColor& c, qreal alpha);

// A font from the installed families, sized in pixels of the canvas.
QFont pixelFont(const QString& family, qreal pixelSize, bool bold, bool italic = false);

// The outline of a single line of text, with its baseline centred horizontally on anchor.x.
QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF anchor);

// A rounded rectangle whose corner radius is clamped to half its shorter side.
QPainterPath roundedBox(const QRectF& rect, qreal radius);

// A metal-like gradient across the given line: dark edges, bright band a third of the way in.
QLinearGradient goldGradient(QPointF from, QPointF to);

}  // namespace artgen
