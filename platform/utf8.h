#pragma once
// UTF-8 read byte by byte: where a valid character begins and ends, and which
// character it is. The settings store counts characters so, the game files
// check their texts so.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tp {

// The length (1 to 4) of the valid UTF-8 sequence that begins at s[i], or 0
// when the bytes there are not one: a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, or beyond U+10FFFF.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

// The code point of the valid sequence of `length` bytes at s[i].
uint32_t utf8CodePoint(std::string_view s, std::size_t i, std::size_t length);

}  // namespace tp
