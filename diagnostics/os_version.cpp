/*
 * Maps a platform family and version to a fixed name; GetOSVersion asks with OsPlatform::Other,
 * which matches neither family and so gives N/A.
 */
#include "diagnostics/os_version.h"

namespace tp {

std::string osVersionName(OsPlatform platform, int major, int minor) {
  if (platform == OsPlatform::NT) {
    if (major == 3) return "WinNT351";
    if (major == 4) return "WinNT4";
    if (major == 5 && minor == 0) return "Win2K";
    if (major == 5 && minor == 1) return "WinXP";
    if (major == 5 && minor == 2) return "WinNetSrv";
  } else if (platform == OsPlatform::Consumer9x) {
    if (major == 4 && minor == 0) return "Win95";
    if (major == 4 && minor == 10) return "Win98";
    if (major == 4 && minor == 90) return "WinME";
    // An unlisted version here still gets the family name, while NT 6.0 falls through to N/A.
    return "Win9x";
  }
  return "N/A";
}

std::string GetOSVersion() { return osVersionName(OsPlatform::Other, 0, 0); }

}  // namespace tp
