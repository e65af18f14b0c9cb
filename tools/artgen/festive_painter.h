#pragma once
// Party pieces shared by the winner's window and the best-scores banner: sparkles, confetti,
// light rays, laurel branches, a trophy and a ribbon banner.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

#include "tools/artgen/soft_effects.h"  // paintSparkle

namespace artgen {

// Light rays fanning from centre, fading out by `reach`.
void paintRays(QPainter& painter, QPointF centre, qreal reach, int count, const QColor& colour);

// Scatters confetti over area with a fixed seed; `allowed` rejects spots that must stay quiet.
void paintConfetti(QPainter& painter, const QRectF& area, int count, quint32 seed, qreal scale,
                   const std::function<bool(QPointF)>& allowed);

// A gold laurel branch curving from base up to tip, bending to the given side (+1 right, -1 left).
void paintLaurel(QPainter& painter, QPointF base, QPointF tip, int side, qreal leafSize);

// A gold cup on a dark plinth; box bounds the whole trophy.
void paintTrophy(QPainter& painter, const QRectF& box);

// A red ribbon with folded tails and gold piping; the game writes on it (assets/banner_title.h).
void paintRibbonBanner(QPainter& painter, const QRectF& band);

}  // namespace artgen
