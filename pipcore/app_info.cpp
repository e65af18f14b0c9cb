/*
 * Keeps three texts in process-wide strings: the setters copy what they are given, and the getters
 * return references, which show later changes too.
 */
#include "pipcore/app_info.h"

#include "pipcore/text_fit.h"

namespace tp::pipcore {

namespace {

constexpr size_t kTextBuffer = 80;

// At most 79 bytes, cut back to a whole UTF-8 character.
std::string fitBuffer(const char* text) { return fitBytes(text ? text : "", kTextBuffer - 1); }

std::string g_name;
std::string g_version;
std::string g_path;

}  // namespace

void setAppName(const char* name) { g_name = fitBuffer(name); }
void setAppVersion(const char* version) { g_version = fitBuffer(version); }
// Stored whole, since a shortened path would name another place; null gives an empty path.
void setAppPath(const char* path) { g_path = path ? path : ""; }

const std::string& appName() { return g_name; }
const std::string& appVersion() { return g_version; }
const std::string& appPath() { return g_path; }

}  // namespace tp::pipcore
