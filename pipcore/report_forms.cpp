#include "pipcore/report_forms.h"

#include <algorithm>

#include "pipcore/text_fit.h"

namespace tp::pipcore {

std::string reportFilePath(const std::string& appPath) { return appPath + "/" + kReportFileName; }

std::string scanDataOf(std::string_view fileBytes) {
  std::string text;
  text.reserve(std::min(fileBytes.size(), kScanDataBytes + 1));
  for (size_t i = 0; i < fileBytes.size() && text.size() <= kScanDataBytes; ++i) {
    if (fileBytes[i] == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') continue;
    text += fileBytes[i];
  }
  return fitBytes(text, kScanDataBytes);
}

std::vector<FormPart> errorReportForm(const std::string& report, const std::string& appVersion,
                                      const std::string& appName, const std::string& scanData) {
  return {
      {"error_report", report},
      {"app_version", appVersion},
      {"app_name", appName},
      {"scan_data", scanData},
  };
}

std::vector<FormPart> hardwareReportForm(const std::string& reportPath) {
  return {
      {"userfile", reportPath, true, kReportFileName, "text/plain"},
      {"filename", kReportFileName},
      {"submit", "send"},
  };
}

}  // namespace tp::pipcore
