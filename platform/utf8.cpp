/*
 * Validates and decodes one UTF-8 sequence at a time. The length check reads the lead byte, then
 * the continuation bytes, and last decodes the value to test its range. Index i must lie inside
 * the text.
 */
#include "platform/utf8.h"

namespace tp {

namespace {

// The bits a lead byte of a sequence of `length` bytes carries.
uint32_t leadBits(unsigned char lead, std::size_t length) { return length == 1 ? lead : lead & (0x7Fu >> length); }

}  // namespace

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  uint32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    smallest = 0x10000;
  } else {
    return 0;
  }
  // Subtracting from the size avoids the overflow that i + length could have.
  if (s.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  const uint32_t code = utf8CodePoint(s, i, length);
  // The bytes C0 80 decode to 0, below the two-byte minimum 0x80, so they are refused as overlong.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

uint32_t utf8CodePoint(std::string_view s, std::size_t i, std::size_t length) {
  // For E2 82 AC the lead gives 2, then 0x82, then 0x20AC.
  uint32_t code = leadBits(static_cast<unsigned char>(s[i]), length);
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  return code;
}

}  // namespace tp
