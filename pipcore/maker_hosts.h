#pragma once
// The maker's two hosts and the addresses on them: the web host takes the error
// and hardware reports and serves the download page, the update host serves the
// version file. The defaults lie under the reserved .example domain, so nothing
// is sent anywhere real unless the environment names a host:
// TUMBLEPIP_WEB_HOST and TUMBLEPIP_UPDATE_HOST, each host[:port], read at every
// transfer. Shared by the library (transfers) and the game (download and home pages).

#include <cstdlib>
#include <string>
#include <string_view>

namespace tp::maker {

inline constexpr std::string_view kDefaultWebHost = "www.tumblepip.example";
inline constexpr std::string_view kDefaultUpdateHost = "update.tumblepip.example";

inline constexpr std::string_view kErrorReportPath = "/misc/error_report.php";
inline constexpr std::string_view kHardwareReportPath = "/misc/sys_scanner.php";
inline constexpr std::string_view kVersionFilePath = "/qdx_ver.txt";
inline constexpr std::string_view kDownloadPagePath = "/games/farkle.php";
inline constexpr std::string_view kHomePagePath = "/";

// The environment's host, or the default when the variable is unset or empty.
inline std::string hostFrom(const char* variable, std::string_view fallback) {
  const char* given = std::getenv(variable);
  return std::string(given && *given ? std::string_view(given) : fallback);
}

inline std::string webHost() { return hostFrom("TUMBLEPIP_WEB_HOST", kDefaultWebHost); }
inline std::string updateHost() { return hostFrom("TUMBLEPIP_UPDATE_HOST", kDefaultUpdateHost); }

// Plain HTTP only: "http://" + host + path.
inline std::string httpUrl(const std::string& host, std::string_view path) {
  return "http://" + host + std::string(path);
}

inline std::string errorReportUrl() { return httpUrl(webHost(), kErrorReportPath); }
inline std::string hardwareReportUrl() { return httpUrl(webHost(), kHardwareReportPath); }
inline std::string versionFileUrl() { return httpUrl(updateHost(), kVersionFilePath); }
inline std::string downloadPageUrl() { return httpUrl(webHost(), kDownloadPagePath); }
inline std::string homePageUrl() { return httpUrl(webHost(), kHomePagePath); }

}  // namespace tp::maker
