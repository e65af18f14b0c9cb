#pragma once
// Lists stored as one text, their fields separated by "¤": the saved game
// setup, the high score entries ("name¤score") and the high score prompt's
// "name¤place¤kind".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_keys.h"

namespace tp {

// The fields of `text` in order: "a¤b¤" gives "a", "b" and "", a text
// without a separator gives itself.
std::vector<std::string> splitList(std::string_view text);

// The saved game setup's form: eight fields, each followed by "¤" ("~" for
// a row the setup does not use).
std::string joinRowList(const std::array<std::string, 8>& fields);

}  // namespace tp
