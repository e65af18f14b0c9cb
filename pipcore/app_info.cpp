#include "pipcore/app_info.h"

#include <cstring>

namespace tp::pipcore {

namespace {

constexpr size_t kTextBuffer = 80;

// At most 79 bytes, cut back to a whole UTF-8 character.
std::string fitBuffer(const char* text) {
  size_t n = text ? std::strlen(text) : 0;
  if (n > kTextBuffer - 1) {
    n = kTextBuffer - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  return std::string(text ? text : "", n);
}

std::string g_name;
std::string g_version;
std::string g_path;

}  // namespace

void setAppName(const char* name) { g_name = fitBuffer(name); }
void setAppVersion(const char* version) { g_version = fitBuffer(version); }
void setAppPath(const char* path) { g_path = path ? path : ""; }

const std::string& appName() { return g_name; }
const std::string& appVersion() { return g_version; }
const std::string& appPath() { return g_path; }

}  // namespace tp::pipcore
