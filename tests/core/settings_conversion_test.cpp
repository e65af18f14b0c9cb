// Stored text to Booleans and whole numbers, the text colour palette, and the
// file name helpers of the settings store.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "diagnostics/vb_error.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "settings/value_conversion.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

// The error number a conversion raises, or nullopt when it converts.
std::optional<int32_t> raisedBy(const std::function<void()>& convert) {
  // Only a VbError is turned into a number. An exception of another type passes through and fails
  // the calling test, so a wrong kind of error is not mistaken for an expected one.
  try {
    convert();
  } catch (const VbError& e) {
    return e.number;
  }
  // An empty optional never equals a number, so comparing this result with an expected error also
  // fails when the text converts after all.
  return std::nullopt;
}

struct BooleanCase {
  const char* text;
  bool expected;
};

TEST(ValueConversion, BooleansAcceptTheWordsInAnyCaseAndAnyNumber) {
  // A number is true when it is not zero, with no rounding first: "0.4" is true although it would
  // round to 0. "1e999" is too large for a double and still counts as non-zero, while "-0" and
  // "0E+7" are zero and so false.
  const BooleanCase cases[] = {
      {"True", true}, {"False", false}, {"TRUE", true},  {"false", false}, {" tRuE\t", true}, {"1", true},
      {"0", false},   {"-1", true},     {"+0", false},   {"0.0", false},   {"0.4", true},     {".5", true},
      {"1e3", true},  {"0E+7", false},  {"  7  ", true}, {"1e999", true},  {"-0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(toBoolean(c.text), c.expected);
  }
}

TEST(ValueConversion, BooleanOfAnythingElseIsATypeMismatch) {
  // The whole text has to be a word or a number. "True1" and "1a" begin well but have something
  // left over, and "1e" lacks the digits of its exponent.
  for (const char* text :
       {"yes", "no", "", "   ", "Tru", "True1", "1a", "1.2.3", ".", "+", "e5", "1e", "0x1", "1,0", "on"}) {
    SCOPED_TRACE(text);
    // The converted value is dropped here, as only the error number matters. If toBoolean returned
    // normally, raisedBy would give nullopt and the check would fail.
    EXPECT_EQ(raisedBy([&] { toBoolean(text); }), err::TypeMismatch);
  }
}

struct NumberCase {
  const char* text;
  // Held in 64 bits so that one row type serves both the 32-bit and the 64-bit tables. It is not
  // looked at when error is set, so those rows put 0.
  int64_t value;  // when error is 0
  int32_t error;  // the error number raised, 0 when the text converts
};

constexpr int32_t kMismatch = err::TypeMismatch;
constexpr int32_t kOverflow = err::Overflow;

// The conversion is passed in as a callable, which lets the same helper check toWholeNumber and
// toWholeNumber64.
template <class Convert>
void expectConversion(const NumberCase& c, Convert convert) {
  SCOPED_TRACE(c.text);
  if (c.error == 0) {
    EXPECT_EQ(convert(c.text), c.value);
  } else {
    EXPECT_EQ(raisedBy([&] { convert(c.text); }), c.error);
  }
}

TEST(ValueConversion, WholeNumbersRoundHalfToEvenAndRaiseOutsideTheRange) {
  // The range is judged after rounding. "2147483647.4" rounds down to INT32_MAX and fits, but
  // "2147483647.5" is a tie that goes to the even 2147483648 and overflows. At the other end
  // "-2147483648.5" ties to the even -2147483648, which still fits. Text that is no number raises
  // a mismatch, not an overflow.
  const NumberCase cases[] = {
      {"0", 0, 0},
      {" 42\t", 42, 0},
      {"-7", -7, 0},
      {"+7", 7, 0},
      {"007", 7, 0},
      {"2.5", 2, 0},
      {"3.5", 4, 0},
      {"-2.5", -2, 0},
      {"2.6", 3, 0},
      {"-0.4", 0, 0},
      {"1e3", 1000, 0},
      {"5E-1", 0, 0},
      {"2147483647", INT32_MAX, 0},
      {"-2147483648", INT32_MIN, 0},
      {"2147483647.4", INT32_MAX, 0},
      {"-2147483648.5", INT32_MIN, 0},
      {"2147483648", 0, kOverflow},
      {"-2147483649", 0, kOverflow},
      {"2147483647.5", 0, kOverflow},
      {"1e10", 0, kOverflow},
      {"1e999", 0, kOverflow},
      {"99999999999999999999999", 0, kOverflow},
      {"abc", 0, kMismatch},
      {"", 0, kMismatch},
      {"5000 points", 0, kMismatch},
      {"1,000", 0, kMismatch},
      {"0x10", 0, kMismatch},
      {"True", 0, kMismatch},
  };
  for (const auto& c : cases) expectConversion(c, [](const char* t) { return toWholeNumber(t); });
}

TEST(ValueConversion, WideWholeNumbersHoldTimesPast2038Exactly) {
  // A conversion that went through a double would fail here: 9007199254740993 is 2^53 + 1, and the
  // nearest doubles are its even neighbours. Fractions still round half to even, so "4102444800.5"
  // gives 4102444800.
  const NumberCase cases[] = {
      {"4102444800", 4102444800, 0},  // 2100-01-01
      {"9223372036854775807", INT64_MAX, 0},
      {"-9223372036854775808", INT64_MIN, 0},
      {"9007199254740993", 9007199254740993, 0},  // not representable as a double
      {"4102444800.5", 4102444800, 0},
      {"9223372036854775808", 0, kOverflow},
      {"1e19", 0, kOverflow},
      {"soon", 0, kMismatch},
  };
  for (const auto& c : cases) expectConversion(c, [](const char* t) { return toWholeNumber64(t); });
}

TEST(ValueConversion, WrittenFormsReadBack) {
  EXPECT_EQ(booleanText(true), "True");
  EXPECT_EQ(booleanText(false), "False");
  EXPECT_EQ(numberText(-5), "-5");
  EXPECT_EQ(numberText(4102444800), "4102444800");
  for (const bool b : {true, false}) EXPECT_EQ(toBoolean(booleanText(b)), b);
  // The values include both ends of the 32-bit range, because toWholeNumber raises an overflow for
  // anything wider.
  for (const int64_t n : {int64_t{INT32_MIN}, int64_t{-1}, int64_t{0}, int64_t{INT32_MAX}}) {
    EXPECT_EQ(toWholeNumber(numberText(n)), n);
  }
}

TEST(ValueConversion, NumberAtStartReadsAsFarAsTheNumberGoes) {
  // Unlike the whole-text conversions above, text after the number is ignored, and so are blanks
  // and line ends before it. In "2e" the exponent has no digits, so reading stops after the 2.
  EXPECT_EQ(numberAtStart("6"), 6.0);
  EXPECT_EQ(numberAtStart("  6\r\n"), 6.0);
  EXPECT_EQ(numberAtStart("\r\n-3.5 apples"), -3.5);
  EXPECT_EQ(numberAtStart("7white"), 7.0);
  EXPECT_EQ(numberAtStart("1e2"), 100.0);
  EXPECT_EQ(numberAtStart("2e"), 2.0);
  // Text with no number at its start gives nullopt and not 0, so a caller can tell it from a real
  // zero.
  EXPECT_EQ(numberAtStart("white 7"), std::nullopt);
  EXPECT_EQ(numberAtStart(""), std::nullopt);
  EXPECT_EQ(numberAtStart("-"), std::nullopt);
}

struct PaletteRow {
  int32_t index;
  // Red is in the lowest byte, then green, then blue: red + 256 * green + 65536 * blue. Row 6 is
  // 128 + 65280 + 16711680 = 16777088.
  int32_t colour;
  uint8_t red, green, blue;
};

TEST(ColourPalette, MapsEachIndexToItsColourAndBack) {
  const PaletteRow palette[] = {
      {0, 0, 0, 0, 0},          {1, 255, 255, 0, 0},        {2, 65280, 0, 255, 0},        {3, 65535, 255, 255, 0},
      {4, 16711680, 0, 0, 255}, {5, 16711935, 255, 0, 255}, {6, 16777088, 128, 255, 255}, {7, 16777215, 255, 255, 255},
  };
  for (const auto& row : palette) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(MapIndexToColour(row.index), row.colour);
    EXPECT_EQ(MapColourToIndex(row.colour), row.index);
    const Rgb rgb = rgbOf(row.colour);
    EXPECT_EQ(rgb.red, row.red);
    EXPECT_EQ(rgb.green, row.green);
    EXPECT_EQ(rgb.blue, row.blue);
  }
}

TEST(ColourPalette, AnythingOutsideThePaletteIsBlackOrIndexZero) {
  // Index 8 is the first one past the palette, and the two extremes check that a far-off index is
  // handled as well.
  for (const int32_t index : {-1, -2, 8, 9, 255, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(MapIndexToColour(index), 0) << index;
  }
  // Only an exact match counts: 254 is one less than red (255) and is not taken for it. Since
  // black itself has index 0, a result of 0 does not tell whether the colour was found.
  for (const int32_t colour : {12345, -1, 0x1000000, 254}) {
    EXPECT_EQ(MapColourToIndex(colour), 0) << colour;
  }
}

struct NameCase {
  const char* path;
  const char* name;
  const char* nameWithExtension;
};

TEST(FileNames, NameIsCutAtTheLastSlashAndTheFirstDot) {
  // The folder part goes first, so the dot in "/a.b/c" does not shorten the name. Then the first
  // dot ends it: "Old.Glory.jpg" gives "Old", and ".hidden" leaves nothing.
  const NameCase cases[] = {
      {"/home/ann/.local/share/Tumblepip/Background/Old.Glory.jpg", "Old", "Old.Glory.jpg"},
      {"/data/Dice/Red.bmp", "Red", "Red.bmp"},
      {"(None)", "(None)", "(None)"},
      {"Satin.jpg", "Satin", "Satin.jpg"},
      {"/a.b/c", "c", "c"},
      {"/a/.hidden", "", ".hidden"},
      {"/a/b/", "", ""},
      {"", "", ""},
      {"/tmp/tumblepip-0/bust.wav", "bust", "bust.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GetOnlyFileName(c.path), c.name);
    EXPECT_EQ(GetOnlyFileNamewExt(c.path), c.nameWithExtension);
  }
}

TEST(FileNames, PathExistsOnlyForARegularFile) {
  test::TempFolder folder;
  folder.write("Dice/Red.bmp", "BM");
  ASSERT_EQ(symlink(folder.file("Dice/Red.bmp").c_str(), folder.file("link.bmp").c_str()), 0);
  // The target is never written. The ASSERT matters because without the link the check on
  // "dangling.bmp" below would pass merely for want of a file.
  ASSERT_EQ(symlink(folder.file("gone.bmp").c_str(), folder.file("dangling.bmp").c_str()), 0);

  EXPECT_TRUE(PathExists(folder.file("Dice/Red.bmp")));
  EXPECT_TRUE(PathExists(folder.file("link.bmp")));
  EXPECT_FALSE(PathExists(folder.file("dangling.bmp")));
  EXPECT_FALSE(PathExists(folder.file("Dice")));
  EXPECT_FALSE(PathExists(folder.file("Dice/Blue.bmp")));
  // Here a regular file stands where the path needs a folder. That has to come out as false like
  // any other missing file.
  EXPECT_FALSE(PathExists(folder.file("Dice/Red.bmp/x")));
  EXPECT_FALSE(PathExists(""));
  EXPECT_FALSE(PathExists("(None)"));
  // The string goes on after a NUL. Passed on as a C string it would end at "Red.bmp" and find the
  // existing file, so the full length has to count.
  EXPECT_FALSE(PathExists(folder.file("Dice/Red.bmp") + std::string(1, '\0') + "x"));
}

struct ColourFileCase {
  const char* text;
  // The result has 16 bits, so "32767" is the largest number that comes through and "99999" gives
  // 0.
  int16_t expected;
};

TEST(FileNames, ColourFileGivesTheNumberItStartsWith) {
  const ColourFileCase cases[] = {
      {"6", 6}, {"6\r\n", 6},   {" 7 white\n", 7}, {"2.5", 2},   {"3.5", 4},      {"-3", -3}, {"abc", 0},
      {"", 0},  {"white 7", 0}, {"32767", 32767},  {"99999", 0}, {"16777215", 0},  // does not fit: no colour rather
                                                                                   // than an error at every start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new folder for each row, so no row can read the file of the one before.
    test::TempFolder folder;
    folder.write("Autumn.clr", c.text);
    EXPECT_EQ(ReadColourFile(folder.file("Autumn.clr")), c.expected);
  }
}

TEST(FileNames, MissingOrUnreadableColourFileGivesZero) {
  test::TempFolder folder;
  // Writing a file inside it makes "Folder.clr" a folder, which exists under the right name but
  // has no text to read.
  folder.write("Folder.clr/inside", "5");
  EXPECT_EQ(ReadColourFile(folder.file("Missing.clr")), 0);
  EXPECT_EQ(ReadColourFile(folder.file("Folder.clr")), 0);
  EXPECT_EQ(ReadColourFile(""), 0);
}

}  // namespace
}  // namespace tp
