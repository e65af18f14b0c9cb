// The C entry points of libpipcore.so. Each forwards to the library's own code.

#define PIPCORE_BUILDING
#include "pipcore/pipcore.h"

#include "pipcore/about_window.h"
#include "pipcore/app_info.h"
#include "pipcore/clock.h"
#include "pipcore/crc32.h"
#include "pipcore/credits_window.h"
#include "pipcore/dice.h"
#include "pipcore/scorepad.h"
#include "pipcore/transfers.h"

using namespace tp::pipcore;

extern "C" {

// These three hand over texts that the rest of the library reads back through app_info.h.
PIPCORE_API void SetAppName(const char* name) { setAppName(name); }
PIPCORE_API void SetAppPath(const char* path) { setAppPath(path); }
PIPCORE_API void SetAppVersion(const char* version) { setAppVersion(version); }

// The number of sides is not looked at: every die has six faces.
PIPCORE_API int32_t GetCoffee(int32_t /*sides*/) { return rollDie(); }
PIPCORE_API int64_t utilGetTime(void) { return currentTime(); }
// The checksum covers the bytes before the terminating null. A null pointer gives 0, the same as
// an empty text.
PIPCORE_API uint32_t CalcCRC32(const char* text) { return text ? crc32Of(text) : 0; }

// A null report is passed on as an empty one.
PIPCORE_API void PostErrorReport(const char* report) { postErrorReport(report ? report : ""); }
PIPCORE_API int32_t MakeCoffee(int32_t mode) { return makeCoffee(mode); }
PIPCORE_API int32_t CheckForTavisham(int32_t major, int32_t minor, int32_t revision) {
  // The cast gives C callers a plain 32-bit integer as the result.
  return static_cast<int32_t>(checkForTavisham(major, minor, revision));
}

// The owner is an untyped pointer here and is passed on as it came. Like the other scorepad entry
// points, this returns 0 whatever happened, so the value tells the caller nothing.
PIPCORE_API int32_t ShowScorepadWindow(void* owner) {
  showScorepadWindow(owner);
  return 0;
}
PIPCORE_API int32_t ScorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn) {
  scorepadSetGameInfo(players, playTo, breakIn);
  return 0;
}
PIPCORE_API int32_t ScorepadSetPlayer(int32_t index, const char* name, int32_t personFlag) {
  scorepadSetPlayer(index, name, personFlag);
  return 0;
}
PIPCORE_API int32_t ScorepadSetPlayerScore(int32_t index, int32_t score) {
  scorepadSetPlayerScore(index, score);
  return 0;
}
PIPCORE_API int32_t ScorepadSetActivePlayer(int32_t index) {
  scorepadSetActivePlayer(index);
  return 0;
}
PIPCORE_API int32_t CloseScorepadWindow(void) {
  closeScorepadWindow();
  return 0;
}

// This blocks until the window has gone. A result of 0 can mean Okay or that an about window was
// already open; only 1 asks for the credits, which the caller must then show itself.
PIPCORE_API int32_t ShowAboutWindow(const char* version) { return showAboutWindow(version); }
PIPCORE_API int32_t ShowCreditsWindow(void) { return showCreditsWindow(); }
}
