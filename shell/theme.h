#pragma once
// How the saved theme looks on the windows: the felt colour of each dice set,
// and the button colours of every window.

#include <QColor>
#include <string_view>

class QWidget;

namespace tp {

// The tray colour that belongs to a dice set, by its name ("Red"); black for an unknown set.
QColor feltOf(std::string_view diceSetName);

// Every window runs this when it loads: buttons take the desktop's button face colour.
void AdjustButtonColours(QWidget* form);

}  // namespace tp
