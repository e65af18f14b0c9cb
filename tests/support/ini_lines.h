#pragma once
// The lines of a settings file that hold a key, as stored (spelling and bytes kept).

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace tp::test {

// Every line "Key=..." whose key matches `key` without regard to letter case, line ends removed.
inline std::vector<std::string> keyLines(const std::string& fileText, const std::string& key) {
  std::vector<std::string> found;
  std::istringstream in(fileText);
  std::string line;
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq != std::string::npos && lower(line.substr(0, eq)) == lower(key)) found.push_back(line);
  }
  return found;
}

}  // namespace tp::test
