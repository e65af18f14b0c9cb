#include "pipcore/transfers.h"

#include <fstream>

#include "pipcore/app_info.h"
#include "pipcore/maker_hosts.h"
#include "pipcore/report_forms.h"
#include "pipcore/system_report.h"

namespace tp::pipcore {

namespace {

// The file's first bytes, enough for the scan data even after every CR LF
// has become LF; empty when the file does not open.
std::string readReportBeginning(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Twice the size, since each CR LF pair shrinks to one byte. A shorter file is cut to the bytes
  // really read.
  std::string bytes(2 * kScanDataBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace

void postErrorReport(const std::string& report, const TransferLimits& limits) {
  makeCoffee(0, limits);
  const std::string scanData = scanDataOf(readReportBeginning(reportFilePath(appPath())));
  postForm(maker::errorReportUrl(), errorReportForm(report, appVersion(), appName(), scanData), kPosterAgent, limits);
}

int32_t makeCoffee(int32_t mode, const TransferLimits& limits) {
  const std::string path = reportFilePath(appPath());
  if (!WriteSystemReport(path)) return 0;
  if (mode != 0) postForm(maker::hardwareReportUrl(), hardwareReportForm(path), kPosterAgent, limits);
  return 1;
}

VersionVerdict checkForTavisham(int32_t major, int32_t minor, int32_t revision, const TransferLimits& limits) {
  const std::optional<std::string> body = fetchBody(maker::versionFileUrl(), kVersionAgent, limits);
  if (!body) return VersionVerdict::Unknown;
  return judgeVersionFile(*body, major, minor, revision);
}

}  // namespace tp::pipcore
