#pragma once
// The two forms the library posts to the maker's web host, built as plain
// data so that their fields and order can be checked without a network.

#include <string>
#include <string_view>
#include <vector>

#include "pipcore/http_client.h"

namespace tp::pipcore {

inline constexpr const char* kReportFileName = "report.txt";
inline constexpr const char* kPosterAgent = "BrasswickPOSTer v1.1";
inline constexpr const char* kVersionAgent = "Marrowick bot";
// The beginning of the report file that travels with an error report.
inline constexpr std::size_t kScanDataBytes = 1999;

// The report file of an application folder: "<folder>/report.txt".
std::string reportFilePath(const std::string& appPath);

// The report file's bytes as the error report carries them: read as text
// (CR LF becomes LF), at most 1999 bytes, cut back to a whole UTF-8 character.
std::string scanDataOf(std::string_view fileBytes);

// error_report, app_version, app_name, scan_data: plain fields, in this order.
std::vector<FormPart> errorReportForm(const std::string& report, const std::string& appVersion,
                                      const std::string& appName, const std::string& scanData);

// userfile (the report file as "report.txt", text/plain), filename, submit.
std::vector<FormPart> hardwareReportForm(const std::string& reportPath);

}  // namespace tp::pipcore
