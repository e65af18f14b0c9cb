#include "tools/lab/plot_loader.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>

#include "platform/paths.h"

namespace tp::lab {

namespace {

// Beside the program (the build tree), else where the install puts it from the program's folder.
std::string moduleFile() {
  const std::filesystem::path folder = programFolder();
  const std::filesystem::path beside = folder / kPlotModuleName;
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside.string();
  return (folder / TUMBLEPIP_LAB_PLOT_FROM_PROGRAM / kPlotModuleName).lexically_normal().string();
}

}  // namespace

const PlotFunctions* loadPlotModule(std::string& error) {
  static const PlotFunctions* plots = nullptr;
  if (plots) return plots;
  const std::string file = moduleFile();
  // Kept open until the process ends: the pictures' code lives there.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry = module ? reinterpret_cast<PlotFunctionsFn>(dlsym(module, kPlotModuleExport)) : nullptr;
  if (!entry) {
    const char* why = dlerror();
    error = "cannot draw plots: " + std::string(why ? why : file);
    return nullptr;
  }
  const PlotFunctions* found = entry();
  if (std::strcmp(found->build, TUMBLEPIP_LAB_BUILD) != 0) {
    error = "cannot draw plots: " + file + " belongs to tumblepip-sim " + found->build + ", not " + TUMBLEPIP_LAB_BUILD;
    return nullptr;
  }
  plots = found;
  return plots;
}

}  // namespace tp::lab
