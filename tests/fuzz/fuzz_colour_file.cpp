// The colour file beside a background: any content gives a palette index or a
// colour value that maps to one of the eight palette colours; nothing ends the game.

#include "fuzz_support.h"
#include "settings/colours.h"
#include "settings/file_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const std::string file = fuzz::scratchFolder() + "/Autumn.clr";
  fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  const int16_t index = ReadColourFile(file);
  const int32_t palette = index > 7 ? MapColourToIndex(index) : index;
  FUZZ_CHECK(MapColourToIndex(MapIndexToColour(palette)) >= 0);
  FUZZ_CHECK(MapColourToIndex(MapIndexToColour(palette)) <= 7);
  return 0;
}
