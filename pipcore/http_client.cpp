/*
 * Sends forms and fetches small bodies over plain HTTP through the function table from
 * curlLibrary. Both calls follow the same path: get the table, open an easy handle, set the common
 * options and then their own, and run the transfer to its end. They differ in what happens to the
 * answer: postForm throws it away, while fetchBody collects it under a size limit. The handle and
 * the form are held by smart pointers, so each early return frees them.
 */
#include "pipcore/http_client.h"

#include <memory>

#include "pipcore/curl_library.h"

namespace tp::pipcore {

namespace {

constexpr long kMaxRedirects = 10;

// The deleters use the table without a null check: a handle or form exists only after curlLibrary
// has returned one.
struct EasyDeleter {
  void operator()(CURL* handle) const { curlLibrary()->easy_cleanup(handle); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curlLibrary()->mime_free(mime); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// Claims the whole block as handled, since a smaller number would abort the transfer. Without this
// callback libcurl would write the answer to standard output.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

struct CappedBody {
  std::string text;
  std::size_t limit = 0;
};

// Appends a block; answering less than the block's size aborts the transfer,
// which is what a body beyond the limit gets.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
  auto* body = static_cast<CappedBody*>(userData);
  const size_t bytes = size * count;
  // The limit itself is still allowed: with 4000 bytes held and a limit of 4096, a block of 96
  // fits and one of 97 is refused whole.
  if (!body || body->text.size() + bytes > body->limit) return 0;
  body->text.append(data, bytes);
  return bytes;
}

void setCommonOptions(const CurlLibrary& lib, CURL* curl, const std::string& url, const std::string& userAgent,
                      const TransferLimits& limits) {
  // Named as libcurl's own function, so that its header's option type checks still apply.
  const auto curl_easy_setopt = lib.easy_setopt;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process and
  // its other threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMs);
}

}  // namespace

bool postForm(const std::string& url, const std::vector<FormPart>& parts, const std::string& userAgent,
              const TransferLimits& limits) {
  const CurlLibrary* lib = curlLibrary();
  if (!lib) return false;
  const auto curl_easy_setopt = lib->easy_setopt;
  EasyHandle curl(lib->easy_init());
  if (!curl) return false;
  // CURLOPT_MIMEPOST does not take the form over, so it has to live until easy_perform has
  // returned.
  Mime form(lib->mime_init(curl.get()));
  if (!form) return false;
  for (const FormPart& part : parts) {
    curl_mimepart* field = lib->mime_addpart(form.get());
    if (!field) return false;
    lib->mime_name(field, part.name.c_str());
    if (part.isFile) {
      // A file that cannot be read ends the call here, before anything is sent.
      if (lib->mime_filedata(field, part.contents.c_str()) != CURLE_OK) return false;
      // Has to follow mime_filedata, which sets the part's file name to the local file's base
      // name.
      lib->mime_filename(field, part.fileName.c_str());
      lib->mime_type(field, part.contentType.c_str());
    } else {
      // The explicit size lets the contents hold zero bytes.
      lib->mime_data(field, part.contents.data(), part.contents.size());
    }
  }
  setCommonOptions(*lib, curl.get(), url, userAgent, limits);
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
  // The protocol limit in the common options covers the first address; redirects have a setting of
  // their own.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardBody);
  // An error status such as 404 still counts as completed, because CURLOPT_FAILONERROR is not set.
  return lib->easy_perform(curl.get()) == CURLE_OK;
}

std::optional<std::string> fetchBody(const std::string& url, const std::string& userAgent,
                                     const TransferLimits& limits) {
  const CurlLibrary* lib = curlLibrary();
  if (!lib) return std::nullopt;
  const auto curl_easy_setopt = lib->easy_setopt;
  EasyHandle curl(lib->easy_init());
  if (!curl) return std::nullopt;
  CappedBody body;
  body.limit = limits.maxBodyBytes;
  setCommonOptions(*lib, curl.get(), url, userAgent, limits);
  // A redirect is therefore a completed transfer, and its own body is what the caller gets.
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_HEADER, 0L);
  // A body announced beyond the limit is refused before it starts.
  curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  // A block refused by appendBody surfaces here as a failed transfer, so a cut-off body is never
  // returned.
  if (lib->easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  // A member of a local is not moved on return by itself; without std::move the text would be
  // copied.
  return std::move(body.text);
}

}  // namespace tp::pipcore
