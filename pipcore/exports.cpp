// The C entry points of libpipcore.so. Each forwards to the library's own code.

#define PIPCORE_BUILDING
#include "pipcore/pipcore.h"

#include "pipcore/app_info.h"
#include "pipcore/clock.h"
#include "pipcore/crc32.h"
#include "pipcore/dice.h"
#include "pipcore/transfers.h"

using namespace tp::pipcore;

extern "C" {

PIPCORE_API void SetAppName(const char* name) { setAppName(name); }
PIPCORE_API void SetAppPath(const char* path) { setAppPath(path); }
PIPCORE_API void SetAppVersion(const char* version) { setAppVersion(version); }

// The number of sides is not looked at: every die has six faces.
PIPCORE_API int32_t GetCoffee(int32_t /*sides*/) { return rollDie(); }
PIPCORE_API int64_t utilGetTime(void) { return currentTime(); }
PIPCORE_API uint32_t CalcCRC32(const char* text) { return text ? crc32Of(text) : 0; }

PIPCORE_API void PostErrorReport(const char* report) { postErrorReport(report ? report : ""); }
PIPCORE_API int32_t MakeCoffee(int32_t mode) { return makeCoffee(mode); }
PIPCORE_API int32_t CheckForTavisham(int32_t major, int32_t minor, int32_t revision) {
  return static_cast<int32_t>(checkForTavisham(major, minor, revision));
}

}
