#include "settings/value_conversion.h"

#include <locale.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <charconv>

#include "diagnostics/vb_error.h"
#include "settings/text_util.h"

namespace tp {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsAt(std::string_view s, std::size_t i) {
  std::size_t n = 0;
  while (i + n < s.size() && isDigit(s[i + n])) ++n;
  return n;
}

// Length of the longest number at the start of s, 0 when s does not begin with one.
std::size_t numberLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t whole = digitsAt(s, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < s.size() && s[i] == '.') {
    fraction = digitsAt(s, i + 1);
    if (whole == 0 && fraction == 0) return 0;
    i += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exponent = digitsAt(s, j);
    if (exponent > 0) i = j + exponent;
  }
  return i;
}

bool isPlainInteger(std::string_view number) {
  const std::size_t sign = (!number.empty() && (number[0] == '+' || number[0] == '-')) ? 1 : 0;
  return number.size() > sign && digitsAt(number, sign) == number.size() - sign;
}

// The value of a text numberLength accepted in full. Parsed in the C locale, so
// the decimal point is always '.'; a huge number gives infinity, a tiny one 0.
double valueOf(std::string_view number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(number);
  return strtod_l(copy.c_str(), nullptr, cLocale);
}

// The whole number a stored text holds, or the error it raises (13 or 6);
// limits are inclusive.
struct Whole {
  int64_t value = 0;
  int32_t error = 0;
};

Whole wholeNumber(std::string_view text, int64_t lowest, int64_t highest) {
  const std::string_view t = text::trimBlanks(text);
  if (t.empty() || numberLength(t) != t.size()) return {0, err::TypeMismatch};
  if (isPlainInteger(t)) {
    // Exact digits: a double would lose the low digits of large 64-bit values.
    int64_t value = 0;
    const std::string_view digits = t[0] == '+' ? t.substr(1) : t;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) return {0, err::Overflow};
    if (value < lowest || value > highest) return {0, err::Overflow};
    return {value, 0};
  }
  const double rounded = roundHalfEven(valueOf(t));
  // highest + 1 is a power of two, so the upper test stays exact in doubles.
  if (!(rounded >= static_cast<double>(lowest) && rounded < static_cast<double>(highest) + 1.0)) {
    return {0, err::Overflow};
  }
  return {static_cast<int64_t>(rounded), 0};
}

int64_t wholeNumberOrRaise(std::string_view text, int64_t lowest, int64_t highest) {
  const Whole whole = wholeNumber(text, lowest, highest);
  if (whole.error != 0) raise(whole.error);
  return whole.value;
}

}  // namespace

double roundHalfEven(double value) {
  // std::round sends halves away from zero; a half goes to the even neighbour instead.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

std::optional<bool> booleanOf(std::string_view text) {
  const std::string_view t = text::trimBlanks(text);
  if (text::equalsIgnoringCase(t, "True")) return true;
  if (text::equalsIgnoringCase(t, "False")) return false;
  if (t.empty() || numberLength(t) != t.size()) return std::nullopt;
  return valueOf(t) != 0.0;
}

bool toBoolean(std::string_view text) {
  const std::optional<bool> value = booleanOf(text);
  if (!value) raise(err::TypeMismatch);
  return *value;
}

int32_t toWholeNumber(std::string_view text) {
  return static_cast<int32_t>(wholeNumberOrRaise(text, INT32_MIN, INT32_MAX));
}

int64_t toWholeNumber64(std::string_view text) { return wholeNumberOrRaise(text, INT64_MIN, INT64_MAX); }

std::optional<int32_t> wholeNumberOf(std::string_view text) {
  const Whole whole = wholeNumber(text, INT32_MIN, INT32_MAX);
  if (whole.error != 0) return std::nullopt;
  return static_cast<int32_t>(whole.value);
}

std::optional<int64_t> wholeNumber64Of(std::string_view text) {
  const Whole whole = wholeNumber(text, INT64_MIN, INT64_MAX);
  if (whole.error != 0) return std::nullopt;
  return whole.value;
}

std::string booleanText(bool value) { return value ? "True" : "False"; }

std::string numberText(int64_t value) { return std::to_string(value); }

std::optional<double> numberAtStart(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(first);
  const std::size_t length = numberLength(rest);
  if (length == 0) return std::nullopt;
  return valueOf(rest.substr(0, length));
}

std::optional<double> numberOf(std::string_view text) {
  const std::string_view t = text::trimBlanks(text);
  if (t.empty() || numberLength(t) != t.size()) return std::nullopt;
  return valueOf(t);
}

}  // namespace tp
