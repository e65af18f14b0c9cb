// Dice/Red.bmp: the default dice set, one cell per face, for the green felt tray.

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/paint_kit.h"

namespace artgen {

QImage drawDiceStrip()
{
    constexpr int cell = 108; // a 54 px box on screen, drawn twice as large
    constexpr int margin = 5;
    QImage strip(cell * 6, cell, QImage::Format_RGB32);
    // The cell corners around the die must be exactly the tray's felt so the boxes vanish into it.
    strip.fill(tone::trayGreen);
    QPainter p(&strip);
    smoothHints(p);
    for (int face = 1; face <= 6; ++face) {
        const QPointF centre(cell * (face - 1) + cell / 2.0, cell / 2.0);
        paintDie(p, DiePose{centre, cell - 2.0 * margin, 0}, face);
    }
    return strip;
}

} // namespace artgen
