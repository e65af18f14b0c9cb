#pragma once
// The exports of libpipcore.so: C linkage, plain integers and NUL-terminated
// UTF-8 strings. The game does not link this library; it loads it at run time
// and binds each export by name (platform/pipcore_binding.h). The library
// copies every string it keeps; no memory crosses to be freed on the other side.

#include <stdint.h>

#if defined(PIPCORE_BUILDING)
#define PIPCORE_API __attribute__((visibility("default")))
#else
#define PIPCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Library frame: the three texts the game hands over at start-up.
PIPCORE_API void SetAppName(const char* name);
PIPCORE_API void SetAppPath(const char* path);
PIPCORE_API void SetAppVersion(const char* version);

// Die generator, clock and checksum.
PIPCORE_API int32_t GetCoffee(int32_t sides);
PIPCORE_API int64_t utilGetTime(void);
PIPCORE_API uint32_t CalcCRC32(const char* text);

// Network transfers and the system report. Each blocks until it ends (15 s at
// most) and reports no failure.
PIPCORE_API void PostErrorReport(const char* report);
PIPCORE_API int32_t MakeCoffee(int32_t mode);
PIPCORE_API int32_t CheckForTavisham(int32_t major, int32_t minor, int32_t revision);

// The scorepad beside the main window. The owner is the main window as a
// QWidget*, or null for the last owner and place. Each returns 0.
PIPCORE_API int32_t ShowScorepadWindow(void* owner);
PIPCORE_API int32_t ScorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn);
PIPCORE_API int32_t ScorepadSetPlayer(int32_t index, const char* name, int32_t personFlag);
PIPCORE_API int32_t ScorepadSetPlayerScore(int32_t index, int32_t score);
PIPCORE_API int32_t ScorepadSetActivePlayer(int32_t index);
PIPCORE_API int32_t CloseScorepadWindow(void);

// About and credits, each returning when its window has closed: 1 when the
// about window's "Credits" closed it, else 0.
PIPCORE_API int32_t ShowAboutWindow(const char* version);
PIPCORE_API int32_t ShowCreditsWindow(void);

#ifdef __cplusplus
}
#endif
