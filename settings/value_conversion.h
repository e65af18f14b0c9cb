#pragma once
// Stored text to the types of the preferences and back. A text that does not
// convert raises a run-time error in the calling procedure: 13 (type mismatch)
// when it is not a Boolean or a number, 6 (overflow) when the number does not fit.
//
// A number is: optional sign, digits, optional decimal point and digits (at least
// one digit in all), optional exponent ("e" or "E", optional sign, digits).
// Spaces and tabs around the text are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// "True" or "False" in any letter case, or a number: 0 is false, any other true.
bool toBoolean(std::string_view text);
// The same, without raising: nullopt for a text that is no Boolean.
std::optional<bool> booleanOf(std::string_view text);

// A number rounded half to even ("2.5" gives 2, "3.5" gives 4).
int32_t toWholeNumber(std::string_view text);
int64_t toWholeNumber64(std::string_view text);
// The same, without raising: nullopt for a text that is no number or does not fit.
std::optional<int32_t> wholeNumberOf(std::string_view text);
std::optional<int64_t> wholeNumber64Of(std::string_view text);

// How values are written: "True"/"False", numbers in decimal.
std::string booleanText(bool value);
std::string numberText(int64_t value);

// The number a text begins with (after leading blanks and line breaks), as far
// as it goes ("6 apples" gives 6); nullopt when the text does not begin with one.
std::optional<double> numberAtStart(std::string_view text);

// The number a whole text is (blanks around it allowed); nullopt for any other text.
std::optional<double> numberOf(std::string_view text);

// Half-to-even rounding, the rounding of every conversion to a whole number.
double roundHalfEven(double value);

}  // namespace tp
