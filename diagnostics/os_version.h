#pragma once
#include <string>

namespace tp {

// The name of the running operating system, for error reports: the
// distribution's PRETTY_NAME ("Debian GNU/Linux 12 (bookworm)"), else the
// kernel's name and release, else "N/A".
std::string GetOSVersion();

}  // namespace tp
