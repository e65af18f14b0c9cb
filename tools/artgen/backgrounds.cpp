// The list of shipped backgrounds and the text colour chosen for each: the one that keeps the
// status texts plain to read where they sit on the picture.

#include "tools/artgen/backgrounds.h"

#include "tools/artgen/artwork.h"
#include "tools/artgen/background_themes.h"

namespace artgen {

std::vector<Background> drawBackgrounds() {
  return {
      {"Satin", drawSatinBackground(), 7},          // white on dark silk
      {"Felt", drawFeltBackground(), 3},            // yellow on green baize
      {"Oak", drawOakBackground(), 7},              // white on dark wood
      {"Slate", drawSlateBackground(), 6},          // light cyan on blue-grey stone
      {"Parchment", drawParchmentBackground(), 0},  // black on old paper
      {"Ocean", drawOceanBackground(), 3},          // yellow in deep water
      {"Sky", drawSkyBackground(), 4},              // blue on a pale sky
  };
}

}  // namespace artgen
