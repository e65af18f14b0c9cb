#pragma once
// The nine default sounds compiled into the program, each a complete 16-bit PCM WAV file:
// bust.wav, gameover.wav, moveit.wav, passem1.wav, passem2.wav, 33d.wav, 11d.wav, undo.wav
// and overtop.wav, under ":/sounds/<file name>".

#include <QString>

#include <string_view>

namespace tp {

// The resource path of a default sound by file name (":/sounds/bust.wav"). Registers the
// sounds on first use, so the path opens even where the linker dropped the static initialiser.
QString defaultSoundPath(std::string_view fileName);

}  // namespace tp
