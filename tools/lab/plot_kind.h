#pragma once
// The kinds of picture the lab's plots are written as, told by the file name.

#include <algorithm>
#include <cctype>
#include <string>

namespace tp::lab {

// `path` ends in `end` (lower case), in any case.
inline bool endsWithNoCase(const std::string& path, const std::string& end) {
  return path.size() >= end.size() && std::equal(end.rbegin(), end.rend(), path.rbegin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

inline bool isSvgFile(const std::string& path) { return endsWithNoCase(path, ".svg"); }
inline bool plotKindKnown(const std::string& path) { return isSvgFile(path) || endsWithNoCase(path, ".png"); }

}  // namespace tp::lab
