#pragma once
// The Statistics window's two charts of the chosen player: the histogram of
// their banked turns (farkles in a bar of their own) and their win rate over
// time (the rate so far, with its 95 % band). Each call fills the chart anew.

#include <QString>
#include <cstdint>
#include <vector>

#include "history/statistics.h"

class QChart;

namespace tp {

// The width of the histogram's bins for a player whose best turn is
// `bestTurn`: 250 points, or wider so that no more than a dozen bins show.
int32_t binWidthFor(int32_t bestTurn);

void showBankedTurns(QChart& chart, const history::BankedTurns& turns, const QString& player);
void showWinRateOverTime(QChart& chart, const std::vector<history::RatePoint>& points, history::Step step,
                         const QString& player);

}  // namespace tp
