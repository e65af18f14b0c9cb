#pragma once
// Lists stored as one text, their fields separated by "¤": the saved game
// setup, the high score entries ("name¤score") and the high score prompt's
// "name¤place¤kind".

#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_keys.h"

namespace tp {

// The fields of `text` in order: "a¤b¤" gives "a", "b" and "", a text
// without a separator gives itself.
std::vector<std::string> splitList(std::string_view text);

}  // namespace tp
