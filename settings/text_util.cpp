/*
 * Trims, compares, cuts and counts text without copying it. Trimmed and cut results are views into
 * the text passed in, so they last only as long as it does.
 */
#include "settings/text_util.h"

#include <cstdint>

#include "platform/utf8.h"

namespace tp::text {

namespace {

constexpr std::string_view kBlanks = " \t\r";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view trimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  // Nothing but blanks: an empty view at the end of s, still pointing into it.
  if (first == std::string_view::npos) return s.substr(s.size());
  const std::size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view firstCharacters(std::string_view s, std::size_t maxCharacters) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < s.size() && count < maxCharacters; ++count) {
    const std::size_t length = utf8SequenceLength(s, end);
    // Length 0 means no valid sequence starts here; stepping one byte keeps the loop moving. "éab"
    // cut to 2 characters keeps 3 bytes.
    end += length == 0 ? 1 : length;
  }
  return s.substr(0, end);
}

std::size_t characterCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < s.size(); ++count) {
    const std::size_t length = utf8SequenceLength(s, at);
    at += length == 0 ? 1 : length;
  }
  return count;
}

}  // namespace tp::text
