#pragma once
#include <cstdint>
#include <string_view>

namespace tp::pipcore {

// The standard CRC-32 (reflected polynomial 0xEDB88320, as zlib and PNG); 0 for no bytes.
uint32_t crc32Of(std::string_view bytes);

}  // namespace tp::pipcore
