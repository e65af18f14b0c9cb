// The version file and its packed comparison, without a network.

#include <gtest/gtest.h>

#include <string>

#include "pipcore/version_file.h"

namespace tp::pipcore {
namespace {

using namespace std::string_literals;

TEST(VersionFile, FieldsAreReadTheWayAtoiReadsThem) {
  struct Case {
    std::string text;
    int32_t major, minor, revision;
  } cases[] = {
      {"1.3.6\n", 1, 3, 6},
      {"1.3.6\r\n", 1, 3, 6},
      {"1.4", 1, 4, 0},
      {"2", 2, 0, 0},
      {"", 0, 0, 0},
      {"0.0.0", 0, 0, 0},
      {"..1...3..5.", 1, 3, 5},  // runs of "." are one separator
      {" 1. 3.\t5", 1, 3, 5},    // leading white space skipped
      {"1.3.5.7.9", 1, 3, 5},    // later fields ignored
      {"v1.3.5", 0, 3, 5},       // no digits give 0
      {"1.3b.5x", 1, 3, 5},      // digits up to the first non-digit
      {"-1.+2.3", -1, 2, 3},     // an optional sign
      {"<html>1.9.9</html>", 0, 9, 9},
      {"1.3.5\0 junk 9.9.9"s, 1, 3, 5},  // a NUL byte ends the text
      {"99999999999.1.1", 2147483647, 1, 1},
  };
  for (const Case& c : cases) {
    const VersionFields v = parseVersionFile(c.text);
    EXPECT_EQ(v.major, c.major) << c.text;
    EXPECT_EQ(v.minor, c.minor) << c.text;
    EXPECT_EQ(v.revision, c.revision) << c.text;
  }
}

TEST(VersionFile, NewerOnlyWhenThePackedServerVersionIsGreater) {
  struct Case {
    std::string text;
    int32_t major, minor, revision;
    VersionVerdict verdict;
  } cases[] = {
      {"1.3.5", 1, 3, 5, VersionVerdict::Latest},
      {"1.3.5\r\n", 1, 3, 5, VersionVerdict::Latest},
      {"1.3.6", 1, 3, 5, VersionVerdict::Newer},
      {"1.4", 1, 3, 9, VersionVerdict::Newer},
      {"1.4", 1, 4, 1, VersionVerdict::Latest},
      {"2", 1, 9, 9, VersionVerdict::Newer},
      {"1.0.0", 1, 0, 0, VersionVerdict::Latest},
      {"0.9.9", 1, 0, 0, VersionVerdict::Latest},
      {"", 1, 0, 0, VersionVerdict::Unknown},
      {"0.0.0", 1, 0, 0, VersionVerdict::Unknown},
      {"<html><body>Moved</body></html>", 1, 0, 0, VersionVerdict::Unknown},
      // A revision above 255 spills into the minor number: 1.4.256 packs as 1.5.0.
      {"1.4.256", 1, 5, 0, VersionVerdict::Latest},
      {"1.4.257", 1, 5, 0, VersionVerdict::Newer},
      // Unsigned comparison: a negative major packs high.
      {"-1", 1, 0, 0, VersionVerdict::Newer},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judgeVersionFile(c.text, c.major, c.minor, c.revision), c.verdict)
        << c.text << " against " << c.major << "." << c.minor << "." << c.revision;
  }
}

TEST(VersionFile, PacksMajorMinorRevisionIntoBytes) {
  EXPECT_EQ(packVersion(1, 3, 5), 0x010305u);
  EXPECT_EQ(packVersion(2, 0, 0), 0x020000u);
  EXPECT_EQ(packVersion(1, 4, 256), 0x010500u);  // OR, not add
  EXPECT_EQ(packVersion(1, 3, 256), 0x010300u);
}

}  // namespace
}  // namespace tp::pipcore
