// The saved game setup's row lists: any text splits into fields without a
// separator, and eight such fields joined and split again come back the same.

#include <algorithm>
#include <array>
#include <string>

#include "fuzz_support.h"
#include "settings/setting_keys.h"
#include "settings/stored_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> fields = splitList(text);
  FUZZ_CHECK(!fields.empty());
  size_t length = 0;
  for (const std::string& field : fields) {
    FUZZ_CHECK(field.find(keys::kListSeparator) == std::string::npos);
    length += field.size();
  }
  FUZZ_CHECK(length + 2 * (fields.size() - 1) == text.size());

  std::array<std::string, 8> eight;
  std::copy_n(fields.begin(), std::min<size_t>(8, fields.size()), eight.begin());
  const std::vector<std::string> again = splitList(joinRowList(eight));
  FUZZ_CHECK(again.size() == 9 && again.back().empty());
  FUZZ_CHECK(std::equal(eight.begin(), eight.end(), again.begin()));
  return 0;
}
