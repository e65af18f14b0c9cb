#pragma once
// tumblepip-sim's side of the plot module (plot_module.h): found beside the
// program, or in the installed game's program folder, and opened once.

#include <string>

#include "tools/lab/plot_module.h"

namespace tp::lab {

// The module's functions; null with `error` set when it cannot be opened or
// comes from another build.
const PlotFunctions* loadPlotModule(std::string& error);

}  // namespace tp::lab
