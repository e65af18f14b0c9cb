// The charts' shared look: what a screen reader hears of a chart, its
// numbers in the player's language, and the axes' round steps.

#include <gtest/gtest.h>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include "shell/charts/chart_style.h"

namespace {

// Builds small charts in memory and compares the sentence describe() gives for them, and the axis
// ranges and view properties the helpers set, with exact expected values. A ScopedLocale changes
// the default locale for the whole process, so it is created before the charts it is meant for and
// ends before the next locale is set. TwoCharts gives both locales the same data, which leaves the
// number format as the one difference between their line sentences.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  // Sets US English whatever the default was before, so a nested ScopedLocale would not bring back
  // the outer one's locale.
  ~ScopedLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
};

// A histogram of two bins and a rate line of three points, as the windows draw them.
struct TwoCharts {
  QChart bars;
  QChart line;
  TwoCharts() {
    tp::charts::applyLook(bars);
    bars.setTitle("Banked turns");
    auto* set = new QBarSet("Turns");
    *set << 1250 << 3;
    auto* series = new QBarSeries;
    series->append(set);
    bars.addSeries(series);
    auto* bins = new QBarCategoryAxis;
    bins->append({"0-249", "250-499"});
    auto* counts = new QValueAxis;
    // The top goes up to a whole step: 1250 becomes 1500 in steps of 500, and the description
    // tells that range.
    tp::charts::setWholeNumberRange(*counts, 0, 1250);
    bars.addAxis(bins, Qt::AlignBottom);
    bars.addAxis(counts, Qt::AlignLeft);
    // A series can be attached to an axis only once both belong to the same chart.
    series->attachAxis(bins);
    series->attachAxis(counts);

    tp::charts::applyLook(line);
    auto* rate = new QLineSeries;
    rate->setName("Ann");
    // 62.5 brings out the decimal mark, 1000.5 the thousands mark as well.
    rate->append({{1, 50}, {2, 62.5}, {3, 1000.5}});
    line.addSeries(rate);
    auto* across = new QValueAxis;
    across->setTitleText("Games");
    tp::charts::setWholeNumberRange(*across, 1, 3);
    line.addAxis(across, Qt::AlignBottom);
    rate->attachAxis(across);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(bins), static_cast<QAbstractAxis*>(counts), static_cast<QAbstractAxis*>(across)})
      tp::charts::applyLook(*axis);
  }
};

TEST(ChartStyle, DescribesBarsAndLinesWithTheLocalesNumbers) {
  {
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const TwoCharts charts;
    EXPECT_EQ(tp::charts::describe(charts.bars).toStdString(),
              "Banked turns. up from 0 to 1,500. Turns: 0-249: 1,250, 250-499: 3.");
    EXPECT_EQ(tp::charts::describe(charts.line).toStdString(), "Games from 1 to 3. Ann: 1: 50, 2: 62.5, 3: 1,000.5.");
  }
  const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
  const TwoCharts charts;
  EXPECT_EQ(tp::charts::describe(charts.line).toStdString(), "Games from 1 to 3. Ann: 1: 50, 2: 62,5, 3: 1.000,5.");
  EXPECT_TRUE(charts.bars.localizeNumbers());
  EXPECT_EQ(charts.bars.locale(), QLocale(QLocale::German, QLocale::Germany));
}

// All points lie at 40 except x = 17 (90) and x = 30 (5), so each extreme has one possible place.
TEST(ChartStyle, LongLinesAreToldByTheirEndsAndExtremes) {
  QChart chart;
  tp::charts::applyLook(chart);
  auto* series = new QLineSeries;
  for (int x = 1; x <= 40; ++x) series->append(x, x == 17 ? 90 : x == 30 ? 5 : 40);
  chart.addSeries(series);
  EXPECT_EQ(tp::charts::describe(chart).toStdString(),
            "40 values, first 1: 40, last 40: 40, lowest 30: 5, highest 17: 90.");
  QChart empty;
  EXPECT_EQ(tp::charts::describe(empty).toStdString(), "no data.");
}

// 0 to 7 takes steps of 2 and ends at 8; 1 to 31 takes steps of 10, which also moves its low end
// down to 0; 0 to 0 is widened to 1 so that the axis has a length.
TEST(ChartStyle, WholeNumberAxesTakeRoundSteps) {
  struct Case {
    double low, high, from, to, step;
  };
  for (const Case& c : {Case{0, 3, 0, 3, 1}, Case{0, 0, 0, 1, 1}, Case{0, 7, 0, 8, 2}, Case{0, 1250, 0, 1500, 500},
                        Case{0, 10000, 0, 10000, 2000}, Case{1, 31, 0, 40, 10}}) {
    QValueAxis axis;
    tp::charts::setWholeNumberRange(axis, c.low, c.high);
    EXPECT_EQ(axis.min(), c.from) << c.low << ".." << c.high;
    EXPECT_EQ(axis.max(), c.to) << c.low << ".." << c.high;
    EXPECT_EQ(axis.tickInterval(), c.step) << c.low << ".." << c.high;
  }
}

TEST(ChartStyle, TheViewIsReachableAndNamed) {
  QChartView view;
  auto* chart = new QChart;
  tp::charts::applyLook(*chart);
  chart->setTitle("Win rate");
  // The chart goes in before setUpView, since the view's description is told from the chart.
  view.setChart(chart);
  tp::charts::setUpView(view, "Win rate over time");
  EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(view.accessibleName(), "Win rate over time");
  EXPECT_EQ(view.accessibleDescription(), "Win rate. no data.");
  EXPECT_NE(tp::charts::seriesColour(0), tp::charts::seriesColour(1));
  // The colours repeat: index 8 starts again at the first.
  EXPECT_EQ(tp::charts::seriesColour(8), tp::charts::seriesColour(0));
}

}  // namespace
