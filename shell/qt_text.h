#pragma once
// The game's texts are UTF-8; the widgets take QString.

#include <QString>
#include <string_view>

namespace tp {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace tp
