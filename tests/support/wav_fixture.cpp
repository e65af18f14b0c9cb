/*
 * Builds a whole WAV file in memory: a 44-byte header with its numbers written low byte first,
 * then one byte for each sample.
 */
#include "support/wav_fixture.h"

#include <cmath>

namespace tp::test {

namespace {
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string wavBytes(int ms, int rate) {
  // Widened to 64 bits so the product cannot overflow; 250 ms at 8000 gives 2000 samples.
  const auto samples = static_cast<uint32_t>(static_cast<int64_t>(rate) * ms / 1000);
  std::string w = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  put32(w, 36 + samples);
  w += "WAVEfmt ";
  put32(w, 16);
  put16(w, 1);  // PCM
  put16(w, 1);  // mono
  put32(w, static_cast<uint32_t>(rate));
  put32(w, static_cast<uint32_t>(rate));  // bytes a second
  put16(w, 1);
  put16(w, 8);
  w += "data";
  put32(w, samples);
  for (uint32_t i = 0; i < samples; ++i) {
    w.push_back(static_cast<char>(128 + static_cast<int>(20 * std::sin(i * 0.2))));
  }
  return w;
}

}  // namespace tp::test
