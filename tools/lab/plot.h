#pragma once
// Pictures of the lab's results, drawn with QPainter into an SVG
// (QSvgGenerator) or a PNG (QImage): the outright win rates with their
// intervals beside the spread of banked points per turn for a run of games,
// the spread alone for single turns, a heat map for the head-to-head matrix.
// Needs a QGuiApplication (for the fonts).

#include <string>

#include "tools/lab/lab.h"
#include "tools/lab/matrix.h"
#include "tools/lab/summary.h"

namespace tp::lab {

struct PlotFile {
  std::string path;  // ends in .svg or .png
  int width = 1200;
  int height = 640;
};

// Each draws the picture and writes it; false with `error` set if it could not be written.
bool plotSummary(const PlotFile& file, const LabSettings& settings, const Summary& summary, std::string& error);
bool plotTurns(const PlotFile& file, const TurnSettings& settings, const StyleTurns& turns, std::string& error);
bool plotMatrix(const PlotFile& file, const LabSettings& settings, const Matrix& matrix, std::string& error);

}  // namespace tp::lab
