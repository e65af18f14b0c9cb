/*
 * Opens a shared library at run time and forwards typed calls to its exports. Each Pipcore method
 * passes its own slot and export name to bound(), which on the first call asks
 * PipcoreLibrary::symbol for the address, and symbol in turn runs load(). Later calls go straight
 * through the filled slot. The library handle and the slots are the only state, so the forwarders
 * can be called in any order as far as loading goes.
 */
#include "platform/pipcore_binding.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "diagnostics/vb_error.h"
#include "platform/paths.h"

namespace tp {

namespace {
constexpr const char* kLibraryName = "libpipcore.so";
}

PipcoreLibrary::PipcoreLibrary(std::string folder) : file_(std::move(folder) + "/" + kLibraryName) {}

PipcoreLibrary& PipcoreLibrary::program() {
  static PipcoreLibrary library(programFolder());
  return library;
}

void PipcoreLibrary::load() {
  // A handle once obtained is kept, so dlopen runs again only after an attempt that failed.
  if (handle_) return;
  // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load and
  // not some later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* why = dlerror();
  struct stat st {};
  // The file is looked at only after dlopen has failed, to tell a file that cannot be found from
  // one that is there but will not load, for example because a library it needs is absent.
  if (stat(file_.c_str(), &st) != 0) raise(err::FileNotFound, "File not found: " + file_);
  raise(err::DllLoad, "Error in loading DLL: " + std::string(why ? why : file_));
}

void* PipcoreLibrary::symbol(const char* exportName) {
  load();
  dlerror();
  void* address = dlsym(handle_, exportName);
  if (!address) {
    raise(err::DllEntryNotFound, "Can't find DLL entry point " + std::string(exportName) + " in " + kLibraryName);
  }
  return address;
}

// Text crosses as a C string: the library sees it up to the first zero byte, through a pointer
// into the caller's string.
void Pipcore::SetAppName(const std::string& name) { bound(setAppName_, "SetAppName")(name.c_str()); }
void Pipcore::SetAppPath(const std::string& path) { bound(setAppPath_, "SetAppPath")(path.c_str()); }
void Pipcore::SetAppVersion(const std::string& version) { bound(setAppVersion_, "SetAppVersion")(version.c_str()); }
int32_t Pipcore::GetCoffee(int32_t sides) { return bound(getCoffee_, "GetCoffee")(sides); }
int64_t Pipcore::utilGetTime() { return bound(utilGetTime_, "utilGetTime")(); }
uint32_t Pipcore::CalcCRC32(const std::string& text) { return bound(calcCrc32_, "CalcCRC32")(text.c_str()); }
void Pipcore::PostErrorReport(const std::string& report) { bound(postErrorReport_, "PostErrorReport")(report.c_str()); }
int32_t Pipcore::MakeCoffee(int32_t mode) { return bound(makeCoffee_, "MakeCoffee")(mode); }
int32_t Pipcore::CheckForTavisham(int32_t major, int32_t minor, int32_t revision) {
  return bound(checkForTavisham_, "CheckForTavisham")(major, minor, revision);
}

int32_t Pipcore::ShowScorepadWindow(void* owner) { return bound(showScorepadWindow_, "ShowScorepadWindow")(owner); }
int32_t Pipcore::ScorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn) {
  return bound(scorepadSetGameInfo_, "ScorepadSetGameInfo")(players, playTo, breakIn);
}
int32_t Pipcore::ScorepadSetPlayer(int32_t index, const std::string& name, int32_t personFlag) {
  return bound(scorepadSetPlayer_, "ScorepadSetPlayer")(index, name.c_str(), personFlag);
}
int32_t Pipcore::ScorepadSetPlayerScore(int32_t index, int32_t score) {
  return bound(scorepadSetPlayerScore_, "ScorepadSetPlayerScore")(index, score);
}
int32_t Pipcore::ScorepadSetActivePlayer(int32_t index) {
  return bound(scorepadSetActivePlayer_, "ScorepadSetActivePlayer")(index);
}
int32_t Pipcore::CloseScorepadWindow() { return bound(closeScorepadWindow_, "CloseScorepadWindow")(); }
int32_t Pipcore::ShowAboutWindow(const std::string& version) {
  return bound(showAboutWindow_, "ShowAboutWindow")(version.c_str());
}
int32_t Pipcore::ShowCreditsWindow() { return bound(showCreditsWindow_, "ShowCreditsWindow")(); }

Pipcore& pipcore() {
  // Built at the first call, which also creates PipcoreLibrary::program() through the default
  // argument; the library itself is not opened yet.
  static Pipcore binding;
  return binding;
}

}  // namespace tp
