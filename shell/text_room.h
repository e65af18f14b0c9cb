#pragma once
// Room for the texts of the windows laid out at fixed places: a translation longer than the
// English the layouts were drawn for widens its control, or the whole layout, rather than
// being cut off.

#include <QLabel>
#include <QRect>
#include <QWidget>

namespace tp {

// The width `control` needs to show its text on one line: a label's, a button's or tick box's
// caption, a framed group's title, a list's longest entry. Zero for a control without text.
int textWidth(const QWidget& control);

// Widens `control` to its text, keeping the edge its text is anchored to (Qt::AlignLeft,
// Qt::AlignRight) or its centre, and never beyond `room` (in its parent's coordinates).
void widenToText(QWidget& control, Qt::Alignment anchor, const QRect& room);

// Sets a one-line label's text smaller, down to `smallestPoints`, until it fits the label's width
// (a greeting that carries a long name).
void shrinkToFit(QLabel& label, qreal smallestPoints);

// Makes a word-wrapped label as tall as its text needs, moving what lies below it down and the
// window with them. Returns how much taller it became.
int growDownToText(QLabel& label);

// Widens `layout` and everything in it by the one factor that gives each text of its controls
// room (every left edge and width times it), so the layout keeps its proportions. Returns the
// factor: 1 when every text fits as drawn.
double stretchToTexts(QWidget& layout);

}  // namespace tp
