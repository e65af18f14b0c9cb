/*
 * Builds the paths of the theme's files and lists what the folders hold. ReadDiceData and
 * ReadBackgroundData both take their names from filesEndingIn and sort them; the background
 * listing then reads a colour index for each file from the path colourFileOf gives. diceSetFile
 * builds on make_dice_filename to test whether a set's short name leads back to the listed file.
 */
#include "settings/theme_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "settings/file_names.h"
#include "settings/sort_collection.h"
#include "settings/text_util.h"

namespace tp {

namespace {

// The regular files of a folder whose names end in `extension` (any letter
// case, as the desktop this game came from matched them), in the order the
// directory gives them. A missing or unreadable folder lists nothing.
std::vector<std::string> filesEndingIn(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(std::filesystem::path(folder), ec);
  if (ec) return names;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    // The error-code forms report a failure without throwing, so a folder that fails midway still
    // yields the names gathered so far.
    if (ec) break;
    std::error_code typeError;
    // A link is judged by what it points to, and an entry whose type cannot be determined is
    // skipped.
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    // The name must be longer than the extension: this passes over a file called just ".bmp" and
    // keeps the substr below from starting before the name.
    if (name.size() <= extension.size()) continue;
    if (!text::equalsIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension)) continue;
    names.push_back(name);
  }
  return names;
}

}  // namespace

std::string diceFolder(std::string_view userDataPath) { return std::string(userDataPath) + "/Dice/"; }
std::string backgroundFolder(std::string_view userDataPath) { return std::string(userDataPath) + "/Background/"; }

std::string colourFileOf(std::string_view backgroundFolderPath, std::string_view background) {
  return std::string(backgroundFolderPath) + GetOnlyFileName(background) + ".clr";
}

std::string make_dice_filename(std::string_view userDataPath, std::string_view p_dice) {
  return diceFolder(userDataPath) + std::string(p_dice) + ".bmp";
}

std::string diceSetFile(std::string_view userDataPath, std::string_view listedFile) {
  const std::string byName = make_dice_filename(userDataPath, GetOnlyFileName(listedFile));
  // The comparison is exact, so "Blue.bmp" maps to itself, while "Blue.BMP" differs from the built
  // "Blue.bmp" and keeps its listed spelling, which matters where file names are case-sensitive.
  if (GetOnlyFileNamewExt(byName) == GetOnlyFileNamewExt(listedFile)) return byName;
  return diceFolder(userDataPath) + GetOnlyFileNamewExt(listedFile);
}

std::vector<std::string> ReadDiceData(std::string_view diceFolderPath) {
  return SortCollection(filesEndingIn(diceFolderPath, ".bmp"));
}

BackgroundListing ReadBackgroundData(std::string_view backgroundFolderPath) {
  BackgroundListing listing;
  listing.files = SortCollection(filesEndingIn(backgroundFolderPath, ".jpg"));
  for (const std::string& file : listing.files) {
    listing.colourIndex[file] = ReadColourFile(colourFileOf(backgroundFolderPath, file));
  }
  return listing;
}

Rgb get_back_for_dice(std::string_view name) {
  struct Tray {
    std::string_view name;
    Rgb colour;
  };
  // The search goes by name alone, so an entry can be added at any place; of two with the same
  // name the first would count.
  static constexpr Tray kTrays[] = {
      {"Antique", {166, 2, 2}},   {"Blue", {0, 80, 0}},      {"Bright", {0, 109, 193}},    {"Bubbles", {0, 128, 255}},
      {"Cartoon", {2, 127, 255}}, {"Clouds", {2, 127, 255}}, {"Digital", {0, 0, 0}},       {"Green", {166, 2, 2}},
      {"Hearts", {0, 80, 0}},     {"Ivory", {114, 64, 5}},   {"Marbles", {128, 128, 255}}, {"Red", {0, 80, 0}},
      {"Roman", {243, 142, 23}},  {"Spheres", {0, 80, 0}},   {"White", {166, 2, 2}},       {"OneFive", {0, 80, 0}},
  };
  const auto found = std::find_if(std::begin(kTrays), std::end(kTrays), [&](const Tray& t) { return t.name == name; });
  return found == std::end(kTrays) ? Rgb{} : found->colour;
}

}  // namespace tp
