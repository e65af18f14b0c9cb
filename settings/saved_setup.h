#pragma once
// The saved game setup: the new-game dialog's "Save Game Setup as Default",
// which the dialog fills itself from when it opens. It lives in six keys of the
// settings file: the target and break-in scores, the player count, and three
// row lists. A row list is eight fields, each followed by "¤": fields 0 to n-1
// belong to the n players of the setup, every further field is "~". The style
// list differs: a computer row below n keeps its style's list position (one
// digit), every other row its number written twice ("00" ... "77"); a
// one-player setup then writes its fixed opponent's style (row 1) in place of
// each "11". GameSettings reads and writes it (ReadSavedSetup, WriteSavedSetup).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

struct SavedSetup {
  static constexpr int kRows = 8;

  // The player count the dialog's option shows, 1 to 8; 1 is one person
  // against the fixed computer opponent of row 1.
  int players = 1;
  std::array<std::string, kRows> names;
  std::array<bool, kRows> computer{};
  // The style list positions (0 Normal ...). A read gives them for the
  // computer rows below `players`, and for row 1 of a one-player setup.
  std::array<std::optional<int>, kRows> styles;
  int32_t playTo = 5000;
  int32_t breakIn = 500;

  // The three lists as the settings file stores them.
  std::string nameList() const;
  std::string computerList() const;
  std::string styleList() const;
};

namespace saved_setup {

// What an empty list key holds once it has been read: the first opening of
// the dialog writes these.
inline constexpr std::string_view kDefaultNames =
    "Player1\xC2\xA4Player2\xC2\xA4Player3\xC2\xA4Player4\xC2\xA4Player5\xC2\xA4Player6\xC2\xA4Player7\xC2\xA4Player8";
inline constexpr std::string_view kDefaultComputers =
    "False\xC2\xA4True\xC2\xA4True\xC2\xA4True\xC2\xA4True\xC2\xA4True\xC2\xA4True\xC2\xA4True\xC2\xA4";
inline constexpr std::string_view kDefaultStyles =
    "00\xC2\xA4"
    "0\xC2\xA4"
    "22\xC2\xA4"
    "33\xC2\xA4"
    "44\xC2\xA4"
    "55\xC2\xA4"
    "66\xC2\xA4"
    "77\xC2\xA4";

// The player count of the stored text: 1 for a text that is no number. A
// count outside 1 to 8 raises the error the dialog's options have always
// given for it (340, "Control array element ... doesn't exist").
int playerCount(std::string_view stored);

// The fields of a stored list; field i of a list that has fewer raises
// "Subscript out of range".
const std::string& field(const std::vector<std::string>& fields, int i);

// The style list position a field holds; a field that is no number, or no
// position of a list of `styleCount` styles, raises.
int stylePosition(const std::string& field, std::size_t styleCount);

}  // namespace saved_setup

}  // namespace tp
