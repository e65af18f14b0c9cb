#pragma once
// The sound output of window tests: it records what would be heard and, like
// a machine without a sound card, never says a sound has ended unless told.

#include <string>
#include <vector>

#include "settings/sound_fx.h"

namespace tp::test {

class RecordingCard : public WavOutput {
 public:
  void start(const std::string& file, uint64_t ticket) override {
    started.push_back(file);
    last_ = ticket;
    if (endsAtOnce) endSound();
  }
  // The sound heard last has ended.
  void endSound() {
    if (ended) ended(last_);
  }
  std::vector<std::string> started;
  // Every sound ends as soon as it starts, as if each took no time.
  bool endsAtOnce = false;

 private:
  uint64_t last_ = 0;
};

}  // namespace tp::test
