#pragma once
// How the saved theme looks on the windows: the felt colour of each dice
// set, the fonts the layouts name, and the button colours of every window.

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

class QWidget;

namespace tp {

// The tray colour that belongs to a dice set, by its name ("Red"); black for an unknown set.
QColor feltOf(std::string_view diceSetName);

// The captions that keep their own colour whatever the text colour: navy.
inline const QColor kNavy{0, 0, 128};

// The layouts name Verdana, Courier New and Comic Sans MS; this desktop's
// look-alikes stand in for them.
void installFontSubstitutes();

// A Verdana font of the layouts at `points` of the layout scale (this desktop's look-alike stands in).
QFont verdana(double points, bool bold = false);
// The colour of a label's (or any widget's) text.
void setTextColour(QWidget* widget, const QColor& colour);

// Every window runs this when it loads: buttons take the desktop's button face colour.
void AdjustButtonColours(QWidget* form);

}  // namespace tp
