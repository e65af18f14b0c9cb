#pragma once
// The distribution's own name for itself (PRETTY_NAME of os-release), shared by
// the game's error reports and the library's system report.

#include <fstream>
#include <string>

namespace tp {

// "Debian GNU/Linux 12 (bookworm)"; empty when no os-release file names one.
inline std::string distributionName() {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
      if (line.rfind(key, 0) != 0) continue;
      std::string value = line.substr(key.size());
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
      }
      if (!value.empty()) return value;
    }
  }
  return {};
}

}  // namespace tp
