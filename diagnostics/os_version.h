#pragma once
// The name of the running operating system, as the error report and the
// button colours ask for it: one of the names of the desktops the game was
// first written for, or "N/A" for any other system, this one included.

#include <string>

namespace tp {

enum class OsPlatform { Other, Consumer9x, NT };

// The name of a platform and version: "WinNT351", "WinNT4", "Win2K", "WinXP",
// "WinNetSrv", "Win95", "Win98", "WinME", "Win9x", else "N/A".
std::string osVersionName(OsPlatform platform, int major, int minor);

// "N/A" here: no system of those platforms runs this build.
std::string GetOSVersion();

}  // namespace tp
