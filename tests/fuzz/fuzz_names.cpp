// Name cleaning: whatever goes in, a stored name holds no list separator and no
// line break, fits the name boxes, and cleaning it again changes nothing.

#include <string>

#include "fuzz_support.h"
#include "game/game_state.h"
#include "scores/high_score_file.h"
#include "settings/text_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string stored = storableName(name);
  FUZZ_CHECK(stored.find(kEntrySeparator) == std::string::npos);
  FUZZ_CHECK(stored.find_first_of("\r\n") == std::string::npos);
  FUZZ_CHECK(text::characterCount(stored) <= static_cast<size_t>(kMaxNameLength));
  FUZZ_CHECK(storableName(stored) == stored);
  // As an entry it splits back into this name.
  FUZZ_CHECK(entryName(stored + kEntrySeparator + "100") == stored);
  return 0;
}
