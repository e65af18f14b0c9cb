#pragma once
// Colour values as the settings and the window layouts give them: &H00BBGGRR,
// red in the lowest byte.

#include <QColor>
#include <cstdint>

namespace tp {

inline QColor fromVbColour(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace tp
