/*
 * Turns a setup into the three row lists of the settings file, and checks single values read back
 * from it. The list builders fill all eight rows, whatever the player count, and leave the joining
 * to joinRowList. The functions in saved_setup go the other way and raise an error for a number
 * out of range instead of adjusting it.
 */
#include "settings/saved_setup.h"

#include "diagnostics/vb_error.h"
#include "settings/stored_list.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {
constexpr int32_t kControlArrayElementMissing = 340;
}  // namespace

std::string SavedSetup::nameList() const {
  std::array<std::string, kRows> fields;
  for (int i = 0; i < kRows; ++i) fields[static_cast<size_t>(i)] = i < players ? names[static_cast<size_t>(i)] : "~";
  return joinRowList(fields);
}

std::string SavedSetup::computerList() const {
  std::array<std::string, kRows> fields;
  for (int i = 0; i < kRows; ++i) {
    fields[static_cast<size_t>(i)] = i < players ? (computer[static_cast<size_t>(i)] ? "True" : "False") : "~";
  }
  return joinRowList(fields);
}

// A computer row keeps its style's list position; every other row its number twice.
// A one-player setup records its fixed opponent's style in place of the "11".
std::string SavedSetup::styleList() const {
  std::array<std::string, kRows> fields;
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    fields[row] =
        i < players && computer[row] ? std::to_string(styles[row].value_or(0)) : std::to_string(i) + std::to_string(i);
  }
  std::string list = joinRowList(fields);
  if (players == 1) {
    const std::string opponent = std::to_string(styles[1].value_or(0));
    // Row 1 lies past the single player, so the loop above wrote "11" for it: with style 3,
    // "00¤11¤22¤" becomes "00¤3¤22¤". The search resumes behind the inserted text, so it can't
    // match its own replacement.
    for (size_t at = list.find("11"); at != std::string::npos; at = list.find("11", at + opponent.size())) {
      list.replace(at, 2, opponent);
    }
  }
  return list;
}

namespace saved_setup {

int playerCount(std::string_view stored) {
  int n = 1;
  try {
    n = toWholeNumber(stored);
  } catch (const VbError& e) {
    // n is still 1 here, as the failed conversion assigned nothing; other errors go on to the
    // caller.
    if (e.number != err::TypeMismatch) throw;  // not numeric: one player
  }
  if (n < 1 || n > SavedSetup::kRows) {
    // The message counts elements from 0: a stored 9 names element '8', a stored 0 names '-1'.
    raise(kControlArrayElementMissing, "Control array element '" + std::to_string(n - 1) + "' doesn't exist");
  }
  return n;
}

const std::string& field(const std::vector<std::string>& fields, int i) {
  if (i >= static_cast<int>(fields.size())) {
    raise(err::SubscriptOutOfRange, "The saved game setup has no field " + std::to_string(i));
  }
  return fields[static_cast<size_t>(i)];
}

int stylePosition(const std::string& field, std::size_t styleCount) {
  const int position = toWholeNumber(field);
  if (position < 0 || position >= static_cast<int>(styleCount))
    raise(err::InvalidPropertyValue, "Invalid property value: style " + field);
  return position;
}

}  // namespace saved_setup

}  // namespace tp
