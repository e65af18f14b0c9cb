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
  if (handle_) return;
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* why = dlerror();
  struct stat st {};
  if (stat(file_.c_str(), &st) != 0) raise(err::FileNotFound, "File not found: " + file_);
  raise(err::DllLoad, "Error in loading DLL: " + std::string(why ? why : file_));
}

void* PipcoreLibrary::symbol(const char* exportName) {
  load();
  dlerror();
  void* address = dlsym(handle_, exportName);
  if (!address) {
    raise(err::DllEntryNotFound,
          "Can't find DLL entry point " + std::string(exportName) + " in " + kLibraryName);
  }
  return address;
}

void Pipcore::SetAppName(const std::string& name) { bound(setAppName_, "SetAppName")(name.c_str()); }
void Pipcore::SetAppPath(const std::string& path) { bound(setAppPath_, "SetAppPath")(path.c_str()); }
void Pipcore::SetAppVersion(const std::string& version) {
  bound(setAppVersion_, "SetAppVersion")(version.c_str());
}
int32_t Pipcore::GetCoffee(int32_t sides) { return bound(getCoffee_, "GetCoffee")(sides); }
int64_t Pipcore::utilGetTime() { return bound(utilGetTime_, "utilGetTime")(); }
uint32_t Pipcore::CalcCRC32(const std::string& text) { return bound(calcCrc32_, "CalcCRC32")(text.c_str()); }
void Pipcore::PostErrorReport(const std::string& report) {
  bound(postErrorReport_, "PostErrorReport")(report.c_str());
}
int32_t Pipcore::MakeCoffee(int32_t mode) { return bound(makeCoffee_, "MakeCoffee")(mode); }
int32_t Pipcore::CheckForTavisham(int32_t major, int32_t minor, int32_t revision) {
  return bound(checkForTavisham_, "CheckForTavisham")(major, minor, revision);
}

Pipcore& pipcore() {
  static Pipcore binding;
  return binding;
}

}  // namespace tp
