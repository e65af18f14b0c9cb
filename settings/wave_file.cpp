#include "settings/wave_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tp {

namespace {

// Enough for the headers of any recording the game would play; a file whose
// "data" chunk starts further in counts as unplayable.
constexpr std::size_t kHeaderBytes = 64 * 1024;

uint32_t le32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t le16(std::string_view b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<int64_t> waveLengthMs(std::string_view bytes, uint64_t totalSize) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t size = le32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      const uint16_t format = le16(bytes, body);
      const uint16_t channels = le16(bytes, body + 2);
      byteRate = le32(bytes, body + 8);
      // PCM, IEEE float or the extensible form: what a sound card plays as is.
      if ((format != 1 && format != 3 && format != 0xFFFE) || channels == 0 || byteRate == 0) return std::nullopt;
    } else if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      // A cut-off file plays what it holds.
      const uint64_t held = totalSize > body ? totalSize - body : 0;
      const uint64_t sound = size < held ? size : held;
      if (sound == 0) return std::nullopt;
      return static_cast<int64_t>(sound * 1000 / byteRate);
    }
    at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<int64_t> waveFileLengthMs(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
  const uint64_t total = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(kHeaderBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return waveLengthMs(head, total);
}

}  // namespace tp
