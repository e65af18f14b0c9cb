#pragma once
// Blur, shadows, glows and sparkles: the soft light that makes the flat shapes sit in the scene.
// The build's pictures and the pictures the game draws as it runs share them.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace tp::art {

// Approximates a Gaussian blur of the given standard deviation with three box passes.
// Pixels beyond the edge count as transparent. The image must be premultiplied ARGB.
void blurImage(QImage& image, qreal sigma);

// A blurred silhouette of path (in the painter's current coordinates) painted under whatever
// comes next. offset and sigma are in device pixels so rotated shapes still cast straight down.
void paintShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal sigma, const QColor& color);

// A four-pointed twinkle with a soft halo; radius is the length of its long arms.
void paintSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& tint = QColor(255, 250, 220));

// A soft halo around path: same as a shadow without offset, drawn with the given mode.
void paintGlow(QPainter& painter, const QPainterPath& path, qreal sigma, const QColor& color,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

// Darkens just inside the edge of path, on the side opposite offset: an offset towards the
// bottom right shades the top-left rim, as in a hollow lit from the top left.
void paintInnerShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal sigma, const QColor& color);

}  // namespace tp::art
