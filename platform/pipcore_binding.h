#pragma once
// The game's side of libpipcore.so. The library is not linked at build time:
// it is loaded with dlopen from the program's folder at the first call of any
// export, and each export is bound by name at its own first call. A missing
// library or export is a run-time error (53, 48 or 453) of the calling procedure.

#include <cstdint>
#include <string>
#include <string_view>

#include "pipcore/pipcore.h"

namespace tp {

class PipcoreLibrary {
 public:
  // The library file in `folder`.
  explicit PipcoreLibrary(std::string folder);
  PipcoreLibrary(const PipcoreLibrary&) = delete;
  PipcoreLibrary& operator=(const PipcoreLibrary&) = delete;
  // The library stays loaded until the process ends.
  ~PipcoreLibrary() = default;

  // The library beside the running executable.
  static PipcoreLibrary& program();

  // The address of an export; loads the library on first use.
  void* symbol(const char* exportName);
  const std::string& file() const { return file_; }

 private:
  void load();
  std::string file_;
  void* handle_ = nullptr;
};

// Typed calls of the exports, each bound at its first call.
class Pipcore {
 public:
  explicit Pipcore(PipcoreLibrary& library = PipcoreLibrary::program()) : library_(library) {}

  void SetAppName(const std::string& name);
  void SetAppPath(const std::string& path);
  void SetAppVersion(const std::string& version);
  int32_t GetCoffee(int32_t sides);
  int64_t utilGetTime();
  uint32_t CalcCRC32(const std::string& text);
  void PostErrorReport(const std::string& report);
  int32_t MakeCoffee(int32_t mode);
  int32_t CheckForTavisham(int32_t major, int32_t minor, int32_t revision);
  int32_t ShowScorepadWindow(void* owner);
  int32_t ScorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn);
  int32_t ScorepadSetPlayer(int32_t index, const std::string& name, int32_t personFlag);
  int32_t ScorepadSetPlayerScore(int32_t index, int32_t score);
  int32_t ScorepadSetActivePlayer(int32_t index);
  int32_t CloseScorepadWindow();
  int32_t ShowAboutWindow(const std::string& version);
  int32_t ShowCreditsWindow();

 private:
  template <class Fn>
  Fn bound(Fn& slot, const char* exportName) {
    if (!slot) slot = reinterpret_cast<Fn>(library_.symbol(exportName));
    return slot;
  }

  PipcoreLibrary& library_;
  decltype(&::SetAppName) setAppName_ = nullptr;
  decltype(&::SetAppPath) setAppPath_ = nullptr;
  decltype(&::SetAppVersion) setAppVersion_ = nullptr;
  decltype(&::GetCoffee) getCoffee_ = nullptr;
  decltype(&::utilGetTime) utilGetTime_ = nullptr;
  decltype(&::CalcCRC32) calcCrc32_ = nullptr;
  decltype(&::PostErrorReport) postErrorReport_ = nullptr;
  decltype(&::MakeCoffee) makeCoffee_ = nullptr;
  decltype(&::CheckForTavisham) checkForTavisham_ = nullptr;
  decltype(&::ShowScorepadWindow) showScorepadWindow_ = nullptr;
  decltype(&::ScorepadSetGameInfo) scorepadSetGameInfo_ = nullptr;
  decltype(&::ScorepadSetPlayer) scorepadSetPlayer_ = nullptr;
  decltype(&::ScorepadSetPlayerScore) scorepadSetPlayerScore_ = nullptr;
  decltype(&::ScorepadSetActivePlayer) scorepadSetActivePlayer_ = nullptr;
  decltype(&::CloseScorepadWindow) closeScorepadWindow_ = nullptr;
  decltype(&::ShowAboutWindow) showAboutWindow_ = nullptr;
  decltype(&::ShowCreditsWindow) showCreditsWindow_ = nullptr;
};

// The program's one binding to the library beside it.
Pipcore& pipcore();

}  // namespace tp
