#pragma once
// What the sound player needs to know of a WAV file before it plays it: how
// long it sounds. Only the chunk headers are read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// The playing time in milliseconds of a RIFF/WAVE recording held in `bytes`
// (its beginning is enough when it reaches the "data" chunk's header, and
// `totalSize` is the size of the whole file); nullopt when it is no such recording.
std::optional<int64_t> waveLengthMs(std::string_view bytes, uint64_t totalSize);

// The same for a file; nullopt when the file is missing, unreadable or no WAV recording.
std::optional<int64_t> waveFileLengthMs(const std::string& path);

}  // namespace tp
