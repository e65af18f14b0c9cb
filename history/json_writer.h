#pragma once
// Writing JSON text: strings quoted and escaped (UTF-8 kept as it is,
// control characters and the quote and backslash escaped).

#include <string>
#include <string_view>

namespace tp::history::json {

// Appends `text` as a JSON string, quotes included.
void appendString(std::string& out, std::string_view text);

}  // namespace tp::history::json
