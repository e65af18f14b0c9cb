#pragma once
// The pictures compiled into the program: window art, the program icon and the hand cursor.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace tp {

// Loads an embedded picture by name ("marker", "divider", ...): the 1x picture, or on a
// high-density screen the @2x one with device pixel ratio 2; either shows at the same logical
// size. The icon sizes ("icon_16" ... "icon_256") are real pixel sizes and come with ratio 1.
// A null pixmap for an unknown name.
QPixmap artPixmap(const QString& name);
QImage artImage(const QString& name);  // same, as an image

QIcon programIcon();   // all icon sizes
QCursor handCursor();  // the hand pointer, hotspot at the fingertip

}  // namespace tp
