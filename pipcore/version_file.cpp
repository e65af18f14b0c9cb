/*
 * Turns the text of a version file into a verdict: the text is cut into up to three integers,
 * these are packed into one unsigned number, and that number is compared with the running version
 * packed the same way. Nothing is shared between calls, and text without digits ends as zeros, not
 * as an error.
 */
#include "pipcore/version_file.h"

#include <limits>

namespace tp::pipcore {

namespace {
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int32_t leadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // 2147483648, one above the largest int32_t, is the magnitude of the smallest, so -2147483648 is
  // still reached exactly.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping after each digit keeps the next multiplication by ten within 64 bits, however long
    // the run of digits.
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value > kLimit - 1 ? kLimit - 1 : value);
}

VersionFields parseVersionFile(std::string_view text) {
  text = text.substr(0, text.find('\0'));  // read as text: a NUL byte ends it
  int32_t fields[3] = {0, 0, 0};
  size_t taken = 0;
  size_t at = 0;
  while (taken < 3) {
    while (at < text.size() && text[at] == '.') ++at;
    if (at >= text.size()) break;
    const size_t end = text.find('.', at);
    const std::string_view field = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
    fields[taken++] = leadingInteger(field);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return {fields[0], fields[1], fields[2]};
}

uint32_t packVersion(int32_t major, int32_t minor, int32_t revision) {
  // 1.3.6 packs to 65536 + 768 + 6 = 66310.
  return (static_cast<uint32_t>(major) << 16) | (static_cast<uint32_t>(minor) << 8) | static_cast<uint32_t>(revision);
}

VersionVerdict compareVersions(uint32_t server, uint32_t running) {
  // Tested first, because a zero would otherwise compare as not newer and give Latest.
  if (server == 0) return VersionVerdict::Unknown;
  return server > running ? VersionVerdict::Newer : VersionVerdict::Latest;
}

VersionVerdict judgeVersionFile(std::string_view text, int32_t major, int32_t minor, int32_t revision) {
  const VersionFields newest = parseVersionFile(text);
  return compareVersions(packVersion(newest.major, newest.minor, newest.revision), packVersion(major, minor, revision));
}

}  // namespace tp::pipcore
