#pragma once
// The game's sound output as the program holds it: the QSoundEffect output of
// libtumblepip_sound.so, loaded at the first sound or earlier by load().
// Without the module the game stays silent: every sound ends at once.

#include <memory>
#include <string>

#include "settings/sound_fx.h"

namespace tp {

class LoadedWavOutput final : public WavOutput {
 public:
  // The module in `folder`; by default the program's own folder.
  explicit LoadedWavOutput(std::string folder = {});
  ~LoadedWavOutput() override;

  // Loads the module and makes its output; does nothing the second time.
  // True when the output is there.
  bool load();
  bool loaded() const { return output_ != nullptr; }

  void start(const std::string& file, uint64_t ticket) override;

 private:
  std::string file_;
  bool tried_ = false;
  std::unique_ptr<WavOutput> output_;
};

}  // namespace tp
