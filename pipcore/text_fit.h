#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tp::pipcore {

// At most `maxBytes` bytes of `text`, cut back to a whole UTF-8 character so
// that a fixed-size buffer never ends in half a character.
inline std::string fitBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t n = text.size();
  if (n > maxBytes) {
    n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  return std::string(text.substr(0, n));
}

}  // namespace tp::pipcore
