/*
 * Both functions treat a byte that does not continue a UTF-8 sequence as a character's start, so
 * they count alike.
 */
#include "diagnostics/bounded_text.h"

namespace tp {

namespace {
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8Characters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += !continuationByte(c);
  return n;
}

std::string boundedText(std::string_view s, std::size_t maxCharacters) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (continuationByte(s[at])) continue;
    // With maxCharacters 2, "ab" returns whole and "abc" becomes "ab…".
    if (count++ == maxCharacters) return std::string(s.substr(0, at)) + "\xE2\x80\xA6";  // "…"
  }
  return std::string(s);
}

}  // namespace tp
