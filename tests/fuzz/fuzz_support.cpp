#include "fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tp::fuzz {

void refuseInsteadOfEnding() {
  static RefusingHost host;
  setErrorHost(&host);
}

const std::string& scratchFolder() {
  static const std::string folder = [] {
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string path = base + "/tumblepip-fuzz-" + std::to_string(getpid());
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string_view> parts(const uint8_t* data, size_t size, size_t count) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> out;
  size_t start = 0;
  while (out.size() + 1 < count) {
    const size_t nul = all.find('\0', start);
    if (nul == std::string_view::npos) break;
    out.push_back(all.substr(start, nul - start));
    start = nul + 1;
  }
  out.push_back(start <= all.size() ? all.substr(start) : std::string_view());
  while (out.size() < count) out.push_back({});
  return out;
}

}  // namespace tp::fuzz

// The sanitizer runtime of this clang guesses the layout of a thread's dynamic
// TLS block from its address; a block that happens to sit 16 bytes past a page
// boundary is read as an old glibc header and gets a length of gigabytes, and
// the leak check at exit then crashes walking it. The image plugins' TLS lands
// there now and then. With the guess off, leaks are still checked everywhere
// else.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
