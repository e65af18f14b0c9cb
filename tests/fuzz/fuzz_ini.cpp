// The settings file: a key written reads back as written, no other key of the
// file changes, and taking it out again changes no other key either.
// Input: file text, NUL, key, NUL, value.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "settings/ini_document.h"
#include "settings/text_util.h"

namespace {

// The keys a file holds, as its key lines name them (whatever their section).
// Lines end at CR, LF or both, as the reader takes them.
std::vector<std::string_view> keysIn(std::string_view file) {
  std::vector<std::string_view> keys;
  for (size_t at = 0; at < file.size();) {
    size_t end = file.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = file.substr(at, end - at);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) keys.push_back(tp::text::trimBlanks(line.substr(0, equals)));
    at = end + 1;
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const auto in = fuzz::parts(data, size, 3);
  const std::string_view file = in[0], key = in[1], value = in[2];

  const std::string written = ini::withInfoValue(file, key, value);
  if (!ini::storableKey(key)) {
    FUZZ_CHECK(written == file);
    return 0;
  }
  const auto readBack = ini::findInfoValue(written, key);
  FUZZ_CHECK(readBack.has_value());
  FUZZ_CHECK(*readBack == text::trimBlanks(ini::storableValue(value)));
  for (std::string_view other : keysIn(file)) {
    if (text::equalsIgnoringCase(text::trimBlanks(other), text::trimBlanks(key))) continue;
    FUZZ_CHECK(ini::findInfoValue(written, other) == ini::findInfoValue(file, other));
  }
  // Writing the same value again reads the same.
  FUZZ_CHECK(ini::findInfoValue(ini::withInfoValue(written, key, value), key) == readBack);
  // Taking the key out again leaves every other key as it was.
  const std::string without = ini::withoutInfoKey(written, key);
  for (std::string_view other : keysIn(file)) {
    if (text::equalsIgnoringCase(text::trimBlanks(other), text::trimBlanks(key))) continue;
    FUZZ_CHECK(ini::findInfoValue(without, other) == ini::findInfoValue(file, other));
  }
  return 0;
}
