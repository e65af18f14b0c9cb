#include "diagnostics/os_version.h"

#include <sys/utsname.h>

#include <fstream>

namespace tp {

namespace {

std::string prettyNameFrom(const char* osRelease) {
  std::ifstream in(osRelease);
  std::string line;
  const std::string key = "PRETTY_NAME=";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

}  // namespace

std::string GetOSVersion() {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::string name = prettyNameFrom(file);
    if (!name.empty()) return name;
  }
  utsname u{};
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
  return "N/A";
}

}  // namespace tp
