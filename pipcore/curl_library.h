#pragma once
// libcurl, opened with dlopen at the first transfer rather than linked: it
// brings some twenty libraries of its own (TLS, Kerberos, LDAP...), and
// loading them with the library would cost every start of the game, though
// few starts transfer anything.

#include <curl/curl.h>

namespace tp::pipcore {

struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_mime_init) mime_init;
  decltype(&::curl_mime_free) mime_free;
  decltype(&::curl_mime_addpart) mime_addpart;
  decltype(&::curl_mime_name) mime_name;
  decltype(&::curl_mime_data) mime_data;
  decltype(&::curl_mime_filedata) mime_filedata;
  decltype(&::curl_mime_filename) mime_filename;
  decltype(&::curl_mime_type) mime_type;
};

// The system's libcurl with its global initialisation done, loaded at the
// first call and kept; null when it cannot be loaded (no transfer can then run).
const CurlLibrary* curlLibrary();

}  // namespace tp::pipcore
