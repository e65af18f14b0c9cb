/*
 * Loads libcurl at run time and hands out a table of its functions. curlLibrary() runs load() once
 * and keeps the outcome, so a failed load is not tried again and later calls also get null.
 */
#include "pipcore/curl_library.h"

#include <dlfcn.h>

namespace tp::pipcore {

namespace {

// The name the distribution's libcurl answers to whatever its TLS flavour.
constexpr const char* kCurlFile = "libcurl.so.4";

template <class Fn>
bool bind(void* handle, Fn& slot, const char* name) {
  // The slot's own type, taken from curl's header, decides the cast; a wrong name for a slot would
  // not be noticed by the compiler.
  slot = reinterpret_cast<Fn>(dlsym(handle, name));
  return slot != nullptr;
}

const CurlLibrary* load() {
  void* handle = dlopen(kCurlFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  // The table is static because its address is returned and used for the rest of the process.
  static CurlLibrary curl{};
  const bool bound =
      bind(handle, curl.global_init, "curl_global_init") && bind(handle, curl.easy_init, "curl_easy_init") &&
      bind(handle, curl.easy_setopt, "curl_easy_setopt") && bind(handle, curl.easy_perform, "curl_easy_perform") &&
      bind(handle, curl.easy_cleanup, "curl_easy_cleanup") && bind(handle, curl.mime_init, "curl_mime_init") &&
      bind(handle, curl.mime_free, "curl_mime_free") && bind(handle, curl.mime_addpart, "curl_mime_addpart") &&
      bind(handle, curl.mime_name, "curl_mime_name") && bind(handle, curl.mime_data, "curl_mime_data") &&
      bind(handle, curl.mime_filedata, "curl_mime_filedata") &&
      bind(handle, curl.mime_filename, "curl_mime_filename") && bind(handle, curl.mime_type, "curl_mime_type");
  // A single missing function rejects the whole library, so callers never meet a half-filled
  // table.
  if (!bound || curl.global_init(CURL_GLOBAL_ALL) != CURLE_OK) return nullptr;
  return &curl;
}

}  // namespace

const CurlLibrary* curlLibrary() {
  // Once per process, never undone; thread-safe like any local static.
  static const CurlLibrary* const library = load();
  return library;
}

}  // namespace tp::pipcore
