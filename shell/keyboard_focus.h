#pragma once
// Keyboard focus that is plain to see on every window of the game, whatever
// colour the window is painted: a solid ring in a colour that stands out
// from what lies behind it (dark on light faces, yellow on dark or blue ones).

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;
class QRadioButton;

namespace tp {

// The ring's colour over a background of this colour.
QColor focusRingColour(const QColor& behind);

// Draws the ring just inside `area`, with rounded corners of `radius`.
void drawFocusRing(QPainter& painter, const QRectF& area, qreal radius, const QColor& behind);

// Tab enters a group of options at the one that is chosen, as on every
// desktop, and the arrow keys move between them; the others take focus only
// by a click.
void tabStopsAtChosen(const QList<QRadioButton*>& group);

// The application's look: Fusion, with the focus ring in place of its faint
// focus frame. Set once, before any window is made.
void installGameStyle();

}  // namespace tp
