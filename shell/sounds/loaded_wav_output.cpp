/*
 * Loads the sound module on demand and passes sounds to the output it makes. start() goes through
 * load() first; endings come back through this object's `ended`, which start() calls itself when
 * there is no output, so a caller waiting for the ticket is still told.
 */
#include "shell/sounds/loaded_wav_output.h"

#include <dlfcn.h>
#include <QtGlobal>

#include "platform/paths.h"
#include "shell/sounds/sound_module.h"

namespace tp {

LoadedWavOutput::LoadedWavOutput(std::string folder)
    : file_((folder.empty() ? programFolder() : folder) + "/" + kSoundModuleName) {}

LoadedWavOutput::~LoadedWavOutput() = default;

bool LoadedWavOutput::load() {
  if (tried_) return loaded();
  // Set before the attempt, so a failed load is not repeated, nor its warning, at each sound.
  tried_ = true;
  // Kept loaded until the process ends: the output's code lives there.
  void* module = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto make = module ? reinterpret_cast<NewWavOutputFn>(dlsym(module, kSoundModuleExport)) : nullptr;
  if (!make) {
    const char* why = dlerror();
    qWarning("No sounds: %s", why ? why : file_.c_str());
    return false;
  }
  output_.reset(make());
  // `ended` is looked up at each call, so it may be set or replaced after loading.
  output_->ended = [this](uint64_t ticket) {
    if (ended) ended(ticket);
  };
  return true;
}

void LoadedWavOutput::start(const std::string& file, uint64_t ticket) {
  if (!load()) {
    if (ended) ended(ticket);
    return;
  }
  output_->start(file, ticket);
}

}  // namespace tp
