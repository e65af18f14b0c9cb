#pragma once
// The lab's pictures live in a module of their own, libtumblepip_lab_plot.so:
// it alone links Qt's GUI and SVG libraries, so a run that draws no picture
// never loads them and starts in a few milliseconds. tumblepip-sim opens it
// with dlopen when a run asks for --plot, before it plays.

#include <string>

#include "tools/lab/plot.h"

namespace tp::lab {

// The module's file name: beside tumblepip-sim in the build tree, in the
// game's program folder once installed.
inline constexpr const char* kPlotModuleName = "libtumblepip_lab_plot.so";
// The one export, a function returning the module's PlotFunctions.
inline constexpr const char* kPlotModuleExport = "tumblepipLabPlots";

// What the module draws, each function as plot.h declares it; each makes the
// offscreen QGuiApplication it paints in. `build` names the build the module
// came from: the lab's types cross the boundary, so only its own will do.
struct PlotFunctions {
  const char* build;
  bool (*summary)(const PlotFile& file, const LabSettings& settings, const Summary& summary, std::string& error);
  bool (*turns)(const PlotFile& file, const TurnSettings& settings, const StyleTurns& turns, std::string& error);
  bool (*matrix)(const PlotFile& file, const LabSettings& settings, const Matrix& matrix, std::string& error);
};
using PlotFunctionsFn = const PlotFunctions* (*)();

}  // namespace tp::lab
