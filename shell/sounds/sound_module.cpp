// The export of libtumblepip_sound.so (see sound_module.h).

#include "shell/sounds/sound_module.h"

#include "shell/sounds/qt_wav_output.h"

extern "C" __attribute__((visibility("default"))) tp::WavOutput* tumblepipNewWavOutput() {
  return new tp::QtWavOutput();
}
