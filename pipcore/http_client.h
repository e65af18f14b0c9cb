#pragma once
// The library's HTTP client: libcurl (curl_library.h) moving bytes, one blocking transfer on the
// caller's thread, one easy handle per transfer. Failures are not reported
// beyond what each call returns.
//
// Every transfer is bounded in time (the user interface waits for it), and a
// fetched body in size (a hostile server must not exhaust memory).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tp::pipcore {

struct TransferLimits {
  long connectMs = 5000;            // to set up the connection
  long totalMs = 15000;             // the whole transfer, redirects included
  std::size_t maxBodyBytes = 4096;  // a fetched body (the version file)
};

// One part of a multipart form: a plain field whose contents are copied, or a
// file part that reads the file at `contents` when the transfer runs.
struct FormPart {
  std::string name;
  std::string contents;
  bool isFile = false;
  std::string fileName;     // file parts: the name the server sees
  std::string contentType;  // file parts
};

// POSTs the parts as multipart/form-data, following redirects; the answer is
// discarded. True when the transfer completed.
bool postForm(const std::string& url, const std::vector<FormPart>& parts, const std::string& userAgent,
              const TransferLimits& limits = {});

// GETs the body at `url` without following redirects and without response
// headers. nullopt when the transfer failed or the body grew beyond the limit;
// an HTTP error status with a body counts as a completed transfer.
std::optional<std::string> fetchBody(const std::string& url, const std::string& userAgent,
                                     const TransferLimits& limits = {});

}  // namespace tp::pipcore
