// The plot module's one export: plot.cpp's pictures, each painted inside an
// offscreen QGuiApplication (for the fonts) that lasts as long as the picture.

#include <QGuiApplication>

#include "tools/lab/plot_module.h"

namespace tp::lab {

namespace {

template <class Settings, class Result>
using Draw = bool (*)(const PlotFile&, const Settings&, const Result&, std::string&);

template <class Settings, class Result, Draw<Settings, Result> draw>
bool painted(const PlotFile& file, const Settings& settings, const Result& result, std::string& error) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "tumblepip-sim";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  return draw(file, settings, result, error);
}

const PlotFunctions kPlots = {
    TUMBLEPIP_LAB_BUILD,
    painted<LabSettings, Summary, plotSummary>,
    painted<TurnSettings, StyleTurns, plotTurns>,
    painted<LabSettings, Matrix, plotMatrix>,
};

}  // namespace

}  // namespace tp::lab

extern "C" __attribute__((visibility("default"))) const tp::lab::PlotFunctions* tumblepipLabPlots() {
  return &tp::lab::kPlots;
}
