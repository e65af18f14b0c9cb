#pragma once
// The library-wide texts the game hands over at start-up: its name and
// version (each kept in an 80-byte buffer, so at most 79 bytes of text) and
// its data folder (any length).

#include <string>

namespace tp::pipcore {

void setAppName(const char* name);
void setAppVersion(const char* version);
void setAppPath(const char* path);

const std::string& appName();
const std::string& appVersion();
const std::string& appPath();

}  // namespace tp::pipcore
