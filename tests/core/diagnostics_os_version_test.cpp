// The operating-system name of the error report and the button colours.

#include <gtest/gtest.h>

#include "diagnostics/os_version.h"

namespace tp {
namespace {

TEST(OsVersion, NamesTheOldDesktopsAndNothingElse) {
  struct Case {
    OsPlatform platform;
    int major, minor;
    const char* name;
  };
  const Case cases[] = {
      {OsPlatform::NT, 3, 51, "WinNT351"},
      {OsPlatform::NT, 4, 0, "WinNT4"},
      {OsPlatform::NT, 5, 0, "Win2K"},
      {OsPlatform::NT, 5, 1, "WinXP"},
      {OsPlatform::NT, 5, 2, "WinNetSrv"},
      {OsPlatform::NT, 5, 3, "N/A"},
      {OsPlatform::NT, 6, 1, "N/A"},
      {OsPlatform::NT, 10, 0, "N/A"},
      {OsPlatform::Consumer9x, 4, 0, "Win95"},
      {OsPlatform::Consumer9x, 4, 10, "Win98"},
      {OsPlatform::Consumer9x, 4, 90, "WinME"},
      {OsPlatform::Consumer9x, 4, 3, "Win9x"},
      {OsPlatform::Other, 5, 1, "N/A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(osVersionName(c.platform, c.major, c.minor), c.name);
  }
  EXPECT_EQ(GetOSVersion(), "N/A");
}

}  // namespace
}  // namespace tp
