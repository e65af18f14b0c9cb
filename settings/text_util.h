#pragma once
// Small text helpers of the settings store: trimming, ASCII case folding for
// key names, and cutting UTF-8 text by characters.

#include <cstddef>
#include <string_view>

namespace tp::text {

// Without leading and trailing spaces, tabs and carriage returns.
std::string_view trimBlanks(std::string_view s);

// Equal apart from the letter case of A-Z (key and section names are ASCII).
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The longest prefix of s holding at most maxCharacters UTF-8 characters. A
// multi-byte character is never split; each byte that is not part of a valid
// sequence counts as one character and is kept as it is, so paths in another
// encoding survive a round trip.
std::string_view firstCharacters(std::string_view s, std::size_t maxCharacters);

// The number of characters of s, counted as firstCharacters counts them.
std::size_t characterCount(std::string_view s);

}  // namespace tp::text
