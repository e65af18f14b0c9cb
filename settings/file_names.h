#pragma once
// Helpers on picture and colour file names shared by the settings, the options
// panel and the sound dialog. Paths use "/" as their separator.

#include <cstdint>
#include <string>
#include <string_view>

namespace tp {

// The name after the last "/", cut before its first dot: ".../Old.Glory.jpg"
// gives "Old"; a name without a dot, such as "(None)", comes back whole.
std::string GetOnlyFileName(std::string_view flname);

// The name after the last "/", extension included.
std::string GetOnlyFileNamewExt(std::string_view flname);

// True only when path is not empty and names an existing regular file (links
// followed); false otherwise and on any error.
bool PathExists(std::string_view path);

// The number a colour file starts with, rounded to a whole number; 0 when the
// file is missing, unreadable, or does not start with a number that fits.
int16_t ReadColourFile(std::string_view path);

}  // namespace tp
