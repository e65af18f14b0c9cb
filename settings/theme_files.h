#pragma once
// The theme's files in the user data folder: dice sets are the "*.bmp" files of
// its Dice folder, backgrounds the "*.jpg" files of its Background folder, each
// background with an optional colour file of the same base name (Autumn.jpg has
// Autumn.clr) holding the palette index of the text colour that suits it.
// Also the tray colour that belongs to each dice set and the colour squares of
// the options panel.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/colours.h"

namespace tp {

// The folders, each ending in "/".
std::string diceFolder(std::string_view userDataPath);
std::string backgroundFolder(std::string_view userDataPath);

// The colour file beside a background: folder + base name + ".clr" (Old.Glory.jpg has Old.clr).
std::string colourFileOf(std::string_view backgroundFolderPath, std::string_view background);

// The file of a dice set by name: Dice folder + name + ".bmp".
std::string make_dice_filename(std::string_view userDataPath, std::string_view p_dice);

// The file behind a listed dice set file name. A set is shown by its name
// before the first dot, which maps back to the listed file itself when the name
// alone would miss it ("My.Dice.bmp" is shown as "My", and "My.bmp" may not exist).
std::string diceSetFile(std::string_view userDataPath, std::string_view listedFile);

// The dice set file names (with extension) of a folder, sorted; empty when the
// folder is empty or missing.
std::vector<std::string> ReadDiceData(std::string_view diceFolderPath);

struct BackgroundListing {
  std::vector<std::string> files;              // file names with extension, sorted
  std::map<std::string, int16_t> colourIndex;  // by file name; 0 without a readable colour file
};
BackgroundListing ReadBackgroundData(std::string_view backgroundFolderPath);

// The tray colour of a dice set by name, compared exactly; black for any other name.
Rgb get_back_for_dice(std::string_view name);

// The eight colour squares of the options panel. Square 6 shows pure cyan
// while palette index 6 is light cyan.
inline constexpr std::array<Rgb, 8> kColourSquares{
    {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}}};
// The check mark is white on the dark squares 0 and 4, black on the others.
constexpr bool checkMarkIsWhite(int square) { return square == 0 || square == 4; }

}  // namespace tp
