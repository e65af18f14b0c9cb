#pragma once
// Writes a finished track as a 16-bit PCM mono WAV file.

#include "tools/soundgen/synth.h"

#include <string>

namespace soundgen {

// False when the file cannot be written.
bool writeWav(const Track& track, const std::string& path);

}  // namespace soundgen
