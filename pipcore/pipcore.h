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
// SetAppName: the program's name, for the error report.
PIPCORE_API void SetAppName(const char* name);
// SetAppPath: the user data folder, under which the windows' pictures (Data/) and the report file lie.
PIPCORE_API void SetAppPath(const char* path);
// SetAppVersion: the program's version, for the error report.
PIPCORE_API void SetAppVersion(const char* version);

// Die generator, clock and checksum.
// GetCoffee: the face of one die of `sides` sides (the game asks for 6), 1 to 6.
PIPCORE_API int32_t GetCoffee(int32_t sides);
// utilGetTime: seconds since 1970.
PIPCORE_API int64_t utilGetTime(void);
// CalcCRC32: the CRC-32 of the text's bytes.
PIPCORE_API uint32_t CalcCRC32(const char* text);

// Network transfers and the system report. Each blocks until it ends (15 s at
// most) and reports no failure.
// PostErrorReport: sends the error report to the maker's web host.
PIPCORE_API void PostErrorReport(const char* report);
// MakeCoffee: writes the system report file (report.txt); a mode other than 0 also uploads it. 1 once written, else 0.
PIPCORE_API int32_t MakeCoffee(int32_t mode);
// CheckForTavisham: compares the running version with the update host's: 0 failed, 1 up to date, 2 newer there.
PIPCORE_API int32_t CheckForTavisham(int32_t major, int32_t minor, int32_t revision);

// The scorepad beside the main window. The owner is the main window as a
// QWidget*, or null for the last owner and place. Each returns 0.
// ShowScorepadWindow: shows it beside its owner (again, after the owner moved).
PIPCORE_API int32_t ShowScorepadWindow(void* owner);
// ScorepadSetGameInfo: the number of players, the target and the break-in its heading shows.
PIPCORE_API int32_t ScorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn);
// ScorepadSetPlayer: a row's name and whether a person plays it (the flag all bits set) or the computer (0).
PIPCORE_API int32_t ScorepadSetPlayer(int32_t index, const char* name, int32_t personFlag);
// ScorepadSetPlayerScore: a row's score.
PIPCORE_API int32_t ScorepadSetPlayerScore(int32_t index, int32_t score);
// ScorepadSetActivePlayer: the row whose turn it is, highlighted; 99 for none.
PIPCORE_API int32_t ScorepadSetActivePlayer(int32_t index);
// CloseScorepadWindow: puts it away.
PIPCORE_API int32_t CloseScorepadWindow(void);

// About and credits, each returning when its window has closed.
// ShowAboutWindow: the about window with `version`: 1 when its "Credits" closed it, else 0.
PIPCORE_API int32_t ShowAboutWindow(const char* version);
// ShowCreditsWindow: the scrolling credits.
PIPCORE_API int32_t ShowCreditsWindow(void);

#ifdef __cplusplus
}
#endif
