/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and hands it to the
 * file in one write. The put helpers append byte by byte, so the layout doesn't depend on the
 * machine's byte order.
 */
#include "tools/soundgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

// Low byte first, as WAV requires: 44100 (0xAC44) becomes 44 AC.
void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The array's fifth character is the terminating zero, which is left out.
void putTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool writeWav(const Track& track, const std::string& path) {
  const std::vector<float>& samples = track.samples();
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The file's 44 header bytes less the 8 of the tag and this field.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);  // size of the format chunk
  put16(out, 1);   // PCM
  put16(out, 1);   // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);  // bytes per second
  put16(out, 2);                // bytes per frame
  put16(out, 16);               // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  // Triangular dither of one step keeps the quiet tails from turning gritty.
  Rng dither(7);
  for (const float s : samples) {
    const double noise = dither.uniform() - dither.uniform();
    const double scaled = std::round(s * 32767.0 + noise);
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(scaled, -32767.0, 32767.0))));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
