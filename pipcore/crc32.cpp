/*
 * Computes a CRC-32 one byte at a time through a table built at compile time.
 */
#include "pipcore/crc32.h"

#include <array>

namespace tp::pipcore {

namespace {

constexpr std::array<uint32_t, 256> makeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // One step per bit of the index; the polynomial is folded in when the bit shifted out is 1.
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = makeTable();
// Two known entries stop the build if the table comes out wrong.
static_assert(kTable[1] == 0x77073096u && kTable[255] == 0x2D02EF8Du);

}  // namespace

uint32_t crc32Of(std::string_view bytes) {
  if (bytes.empty()) return 0;
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = (crc >> 8) ^ kTable[(crc ^ b) & 0xFFu];
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace tp::pipcore
