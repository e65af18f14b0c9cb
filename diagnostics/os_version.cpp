#include "diagnostics/os_version.h"

#include <sys/utsname.h>

#include "pipcore/os_release.h"

namespace tp {

std::string GetOSVersion() {
  std::string name = distributionName();
  if (!name.empty()) return name;
  utsname u{};
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
  return "N/A";
}

}  // namespace tp
