/*
 * Draws a race as a new QChart and puts the same race into words for a screen reader. setRace
 * works in a fixed order: the axis ranges come first, because the last round's shade needs the
 * rounded top of the score axis, then the shade, the target line and the players' lines, and the
 * finished chart replaces the old one at the end. The description is built from the race data and
 * not from the chart, and setRace renews both together so they cannot disagree.
 */
#include "shell/charts/race_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>

#include "shell/charts/chart_style.h"
#include "shell/qt_text.h"

namespace tp {

namespace {
const QColor kTargetColour(200, 0, 0);
const QColor kLastRoundShade(255, 200, 80, 80);
}  // namespace

RaceChartView::RaceChartView(QWidget* parent) : QChartView(parent) {
  setMinimumSize(320, 220);
  setRace({});
  charts::setUpView(*this, tr("Race chart"));
  // setUpView has just described the view from its chart's series, so the race's own text has to
  // be set after it.
  setAccessibleDescription(description(race_));
}

QString RaceChartView::description(const history::RaceChart& race) {
  // Without a round or a player there is nothing to read out, whatever the target is.
  if (race.rounds == 0 || race.lines.empty()) return tr("No game chosen.");
  const QLocale locale;
  QStringList parts;
  for (const history::RaceLine& line : race.lines) {
    QStringList scores;
    for (const int32_t score : line.scores) scores << locale.toString(score);
    parts << tr("%1: %2.").arg(qs(line.name), scores.join(QStringLiteral(", ")));
  }
  QString text = tr("Banked scores after each round; rounds played: %1.").arg(locale.toString(race.rounds)) +
                 QLatin1Char(' ') + parts.join(QLatin1Char(' ')) + QLatin1Char(' ') +
                 tr("Target %1.").arg(locale.toString(race.target));
  if (race.lastRoundFrom) {
    text += QLatin1Char(' ') + tr("The last round began after round %1.").arg(locale.toString(*race.lastRoundFrom));
  }
  return text;
}

void RaceChartView::setRace(const history::RaceChart& race) {
  race_ = race;
  auto* chart = new QChart;
  charts::applyLook(*chart);
  const QLocale locale;

  // Starting from the target keeps its line inside the plot while every score is still below it.
  int highest = race.target;
  for (const history::RaceLine& line : race.lines) {
    for (const int32_t score : line.scores) highest = std::max(highest, score);
  }
  const int rounds = std::max(race.rounds, 1);
  auto* roundAxis = new QValueAxis;
  charts::setWholeNumberRange(*roundAxis, 0, rounds, 11);
  roundAxis->setTitleText(tr("Round"));
  auto* scoreAxis = new QValueAxis;
  // Five percent of headroom, then rounding up to a whole step: a highest score of 10000 asks for
  // 10500, gets steps of 2000 and an axis that ends at 12000.
  charts::setWholeNumberRange(*scoreAxis, 0, std::max(highest, 1) * 1.05, 8);
  scoreAxis->setTitleText(tr("Banked score"));
  // In the locale, Qt Charts labels a whole-number axis only in a float format of no decimals.
  roundAxis->setLabelFormat(QStringLiteral("%.0f"));
  scoreAxis->setLabelFormat(QStringLiteral("%.0f"));
  const double top = scoreAxis->max();
  chart->addAxis(roundAxis, Qt::AlignBottom);
  chart->addAxis(scoreAxis, Qt::AlignLeft);
  charts::applyLook(*roundAxis);
  charts::applyLook(*scoreAxis);
  // A series must be in the chart before an axis can be attached to it, so addSeries comes first.
  const auto attach = [&](QAbstractSeries* series) {
    chart->addSeries(series);
    series->attachAxis(roundAxis);
    series->attachAxis(scoreAxis);
  };

  if (race.lastRoundFrom && race.rounds > 0) {
    auto* shade = new QAreaSeries;
    // An area series leaves its bounding line to its caller: the shade owns it here.
    auto* upper = new QLineSeries(shade);
    // With only an upper line, the area fills down to the bottom of the plot.
    upper->append(*race.lastRoundFrom, top);
    upper->append(race.rounds, top);
    shade->setUpperSeries(upper);
    shade->setName(tr("Last round"));
    shade->setBrush(kLastRoundShade);
    shade->setPen(Qt::NoPen);
    attach(shade);
  }
  if (race.target > 0 && race.rounds > 0) {
    auto* target = new QLineSeries;
    target->setName(tr("Target %1").arg(locale.toString(race.target)));
    target->append(0, race.target);
    target->append(rounds, race.target);
    target->setPen(QPen(kTargetColour, 1.5, Qt::DashLine));
    attach(target);
  }
  for (const history::RaceLine& line : race.lines) {
    auto* series = new QLineSeries;
    series->setName(qs(line.name));
    // The index is the round number, so the first score stands at round 0, on the left edge.
    for (size_t round = 0; round < line.scores.size(); ++round) {
      series->append(static_cast<qreal>(round), line.scores[round]);
    }
    // The colour goes by seat and not by place in the list, so it does not depend on the order of
    // the lines.
    QPen pen(charts::seriesColour(line.seat), 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    series->setPen(pen);
    series->setPointsVisible(race.rounds <= 40);
    attach(series);
  }
  // setChart hands the previous chart back to the caller, so it is deleted here, once the view has
  // let go of it.
  QChart* old = this->chart();
  setChart(chart);
  delete old;
  setAccessibleDescription(description(race));
}

}  // namespace tp
