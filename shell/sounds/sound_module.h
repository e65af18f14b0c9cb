#pragma once
// The sound output lives in a module of its own, libtumblepip_sound.so in the
// program's folder: it alone links Qt Multimedia, whose loading would
// otherwise come before the first window. The program opens it with dlopen
// once its window is on screen, or at the first sound.

#include "settings/sound_fx.h"

namespace tp {

// The module's file name, in the program's folder.
inline constexpr const char* kSoundModuleName = "libtumblepip_sound.so";
// The one export: a new sound output, owned by the caller.
inline constexpr const char* kSoundModuleExport = "tumblepipNewWavOutput";
using NewWavOutputFn = WavOutput* (*)();

}  // namespace tp
