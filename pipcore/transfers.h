#pragma once
// The library's three network transfers, behind its exports PostErrorReport,
// MakeCoffee and CheckForTavisham. Each blocks the caller until it ends, at
// most the transfer time limit; none tells the user about a failure.

#include <cstdint>
#include <string>

#include "pipcore/http_client.h"
#include "pipcore/version_file.h"

namespace tp::pipcore {

// Rewrites the report file, then posts the error report with the application's
// name and version and the report file's beginning to the web host.
void postErrorReport(const std::string& report, const TransferLimits& limits = {});

// Writes the report file; with a mode other than 0 also uploads it as the
// hardware report. 1 once the file is written, 0 when it could not be (and
// then nothing is sent).
int32_t makeCoffee(int32_t mode, const TransferLimits& limits = {});

// Fetches the version file from the update host and compares it with the
// running version.
VersionVerdict checkForTavisham(int32_t major, int32_t minor, int32_t revision, const TransferLimits& limits = {});

}  // namespace tp::pipcore
