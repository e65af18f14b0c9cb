#pragma once
// Centring a library window on the primary screen.

#include <QPoint>
#include <QSize>

class QWidget;

namespace tp::pipcore {

// Top-left corner that centres `window` on `screen` (halves rounded down).
QPoint centredOrigin(QSize window, QSize screen);

// Moves the window to the centre of the primary screen, keeping its size.
void CenterWindow(QWidget* window);

}  // namespace tp::pipcore
