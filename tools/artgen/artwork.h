#pragma once
// Every picture the game ships or embeds, each drawn from nothing but code.

#include <QImage>

namespace artgen {

QImage drawSatinBackground();  // Background/Satin.jpg: 786 x 1030, opaque

QImage drawMarker();              // 16 x 16: gold pointer above a scoring die
QImage drawDivider();             // 10 x 116: bar between kept dice
QImage drawTitleStrip();          // 778 x 42: bar behind the menu labels
QImage drawHandPointer();         // 64 x 64: the pointing-hand cursor
QImage drawProgramIcon(int px);   // px x px, drawn for that exact size
QByteArray drawProgramIconSvg();  // the same design as a scalable picture, 256 x 256 units
QImage drawCongrats();            // 786 x 1026: the winner's window
QImage drawHighRollersDice();     // 380 x 124: three sixes under the title

}  // namespace artgen
