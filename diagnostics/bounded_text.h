#pragma once
// Text that came from outside (a file, a name, an argument value) is cut to a
// bounded length before it is shown or reported: a damaged 50 MB file must not
// become a 50 MB message box.

#include <cstddef>
#include <string>
#include <string_view>

namespace tp {

// What error reports keep of one argument value or quoted text.
inline constexpr std::size_t kReportedTextLength = 200;

// Characters of UTF-8 text: every byte that is not a continuation byte starts one.
std::size_t utf8Characters(std::string_view s);

// The first maxCharacters characters of s, then "…" when anything was cut.
// A multi-byte character is never split.
std::string boundedText(std::string_view s, std::size_t maxCharacters = kReportedTextLength);

}  // namespace tp
