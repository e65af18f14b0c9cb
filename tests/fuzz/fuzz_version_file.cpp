// The update host's version file: any bytes give three numbers, and those
// numbers written back as "M.m.r" read the same.

#include <string>

#include "fuzz_support.h"
#include "pipcore/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp::pipcore;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const VersionFields fields = parseVersionFile(text);
  const std::string again =
      std::to_string(fields.major) + "." + std::to_string(fields.minor) + "." + std::to_string(fields.revision) + "\n";
  const VersionFields reread = parseVersionFile(again);
  FUZZ_CHECK(reread.major == fields.major && reread.minor == fields.minor && reread.revision == fields.revision);
  const VersionVerdict verdict = judgeVersionFile(text, fields.major, fields.minor, fields.revision);
  FUZZ_CHECK(verdict == VersionVerdict::Latest || verdict == VersionVerdict::Unknown);
  return 0;
}
