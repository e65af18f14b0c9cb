/*
 * Fills two charts from figures already read: a histogram of turns and a line of the win rate with
 * a band around it. Both functions work the same way: they empty the chart, set the title, stop
 * there if nothing is to be drawn, and otherwise build series and axes and join them through
 * attach(). Nothing is kept between calls, so each call must be given the full data. The caller
 * uses binWidthFor() beforehand to choose the width with which the turns are counted.
 */
#include "shell/statistics/statistics_charts.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "shell/charts/chart_style.h"

namespace tp {

namespace {

constexpr int kMostBins = 12;

// removeAllSeries() deletes the series, but removeAxis() hands the axis back to the caller, hence
// the delete. The loop runs over the list returned by axes(), a copy, so removing axes does not
// disturb it.
void clear(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

// A series can only be attached to axes of the chart it belongs to, so series and axes are added
// first. An axis already in the chart is not added again, which lets several series share one
// pair. The chart owns all that is added.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* across, QAbstractAxis* up) {
  chart.addSeries(series);
  if (!chart.axes(Qt::Horizontal).contains(across)) chart.addAxis(across, Qt::AlignBottom);
  if (!chart.axes(Qt::Vertical).contains(up)) chart.addAxis(up, Qt::AlignLeft);
  series->attachAxis(across);
  series->attachAxis(up);
}

}  // namespace

// The whole-number quotient is the best turn's bin, counted from 0, and the first width that keeps
// it below 12 wins. 2999 / 250 is 11, so 250 stays; 3000 / 250 is 12, so 500 is taken, where the
// quotient is 6.
int32_t binWidthFor(int32_t bestTurn) {
  for (const int32_t width : {250, 500, 1000, 2500, 5000})
    if (bestTurn / width < kMostBins) return width;
  // Reached from a best turn of 60000 up, where 60000 / 5000 is 12.
  return 10000;
}

void showBankedTurns(QChart& chart, const history::BankedTurns& turns, const QString& player) {
  clear(chart);
  chart.setTitle(player.isEmpty() ? QCoreApplication::translate("StatisticsChart", "Banked turns")
                                  : QCoreApplication::translate("StatisticsChart", "Banked turns of %1").arg(player));
  // A player with farkles but no banked turn still gets a chart, with the farkle bar alone.
  if (turns.bins.empty() && turns.farkles == 0) return;

  // Both sets need one value for each category, so a 0 fills the place of the other kind. With 4
  // farkles and bins from 250 and 500 holding 3 and 1 turns, the sets are 4, 0, 0 and 0, 3, 1.
  auto* farkled = new QBarSet(QCoreApplication::translate("StatisticsChart", "Farkled"));
  auto* banked = new QBarSet(QCoreApplication::translate("StatisticsChart", "Banked"));
  farkled->setColor(charts::seriesColour(1));
  banked->setColor(charts::seriesColour(0));
  farkled->setBorderColor(Qt::transparent);
  banked->setBorderColor(Qt::transparent);
  QStringList categories;
  // Starts at the farkles so that their bar, often not the lowest, fits the axis too.
  int64_t highest = turns.farkles;
  // The farkles first, as a bar of their own at 0 points.
  categories << QCoreApplication::translate("StatisticsChart", "Farkle");
  *farkled << static_cast<qreal>(turns.farkles);
  *banked << 0;
  const QLocale locale;
  for (const history::BankedTurns::Bin& bin : turns.bins) {
    categories << locale.toString(bin.from);
    *farkled << 0;
    *banked << static_cast<qreal>(bin.turns);
    highest = std::max(highest, bin.turns);
  }
  // Stacked, so that each bar stands centred over its label at full width; side by side, the zeros
  // would leave gaps.
  auto* series = new QStackedBarSeries;
  series->append(farkled);
  series->append(banked);
  series->setBarWidth(0.9);

  auto* across = new QBarCategoryAxis;
  across->append(categories);
  // Upright, a dozen bins' labels would not fit beside each other.
  across->setLabelsAngle(categories.size() > 6 ? -90 : 0);
  across->setTitleText(QCoreApplication::translate("StatisticsChart", "Points banked (bins of %1)")
                           .arg(locale.toString(turns.binWidth)));
  auto* up = new QValueAxis;
  up->setTitleText(QCoreApplication::translate("StatisticsChart", "Turns"));
  charts::setWholeNumberRange(*up, 0, static_cast<double>(highest));
  attach(chart, series, across, up);
  charts::applyLook(*across);
  charts::applyLook(*up);
  chart.legend()->setVisible(true);
}

// The points must come in order of day: the first and last set the ends of the axis, and the lines
// join them as they come.
void showWinRateOverTime(QChart& chart, const std::vector<history::RatePoint>& points, history::Step step,
                         const QString& player) {
  clear(chart);
  chart.setTitle(player.isEmpty()
                     ? QCoreApplication::translate("StatisticsChart", "Win rate over time")
                     : QCoreApplication::translate("StatisticsChart", "Win rate of %1 over time").arg(player));
  if (points.empty()) return;

  auto* rate = new QLineSeries;
  rate->setName(QCoreApplication::translate("StatisticsChart", "Win rate so far"));
  auto* upper = new QLineSeries;
  auto* lower = new QLineSeries;
  for (const history::RatePoint& p : points) {
    const auto day = static_cast<qreal>(p.day);
    // Rates are fractions and the axis is in percent: 0.52 is drawn at 52.
    rate->append(day, p.rateSoFar.value * 100);
    upper->append(day, p.rateSoFar.high * 100);
    lower->append(day, p.rateSoFar.low * 100);
  }
  const QColor line = charts::seriesColour(0);
  rate->setPen(QPen(line, 2));
  // A single step draws no line: its point shows.
  rate->setPointsVisible(points.size() < 3);
  auto* band = new QAreaSeries(upper, lower);
  // The band does not own its edges: they go with it when the chart drops it.
  upper->setParent(band);
  lower->setParent(band);
  band->setName(QCoreApplication::translate("StatisticsChart", "95 % range"));
  QColor fill = charts::seriesColour(4);
  // Mostly see-through, 60 of 255, so that what lies behind the band can still be seen.
  fill.setAlpha(60);
  band->setBrush(fill);
  band->setPen(Qt::NoPen);

  auto* across = new QCategoryAxis;
  // Monthly points get month labels; daily and weekly ones get days.
  charts::setDayRange(*across, points.front().day, points.back().day,
                      step == history::Step::Month ? charts::DayLabels::Months : charts::DayLabels::Days);
  across->setTitleText(step == history::Step::Day    ? QCoreApplication::translate("StatisticsChart", "Day")
                       : step == history::Step::Week ? QCoreApplication::translate("StatisticsChart", "Week")
                                                     : QCoreApplication::translate("StatisticsChart", "Month"));
  auto* up = new QValueAxis;
  up->setTitleText(QCoreApplication::translate("StatisticsChart", "Games won"));
  charts::setPercentRange(*up);
  // This call adds both axes; the next finds them in the chart and only attaches the line.
  attach(chart, band, across, up);
  attach(chart, rate, across, up);
  charts::applyLook(*across);
  charts::applyLook(*up);
  chart.legend()->setVisible(true);
}

}  // namespace tp
