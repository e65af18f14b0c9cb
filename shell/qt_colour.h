#pragma once
// Colour values as the settings and the window layouts give them: &H00BBGGRR,
// red in the lowest byte.

#include <QColor>
#include <cstdint>

#include "settings/colours.h"

namespace tp {

inline QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

inline QColor fromVbColour(int32_t value) { return toQColor(rgbOf(value)); }

}  // namespace tp
