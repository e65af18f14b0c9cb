#pragma once
// What a library window paints, for a screen reader to read: stand-ins over
// the painted texts and rows, children that paint nothing and let the mouse
// through, each with the role and name of what lies under it.

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace tp::pipcore {

// A stand-in for the text painted in `box` of `parent` (a window or another stand-in).
QWidget* addReadableText(QWidget& parent, const QRect& box, const QString& text,
                         QAccessible::Role role = QAccessible::StaticText);
// Gives a widget of the library (which has no class of its own for Qt's accessibility) `role`.
void setReadableRole(QWidget& widget, QAccessible::Role role);
// A row of a readable list: `current` marks it (selected) as the one in play.
void setReadableCurrent(QWidget& standIn, bool current);

}  // namespace tp::pipcore
