#include "shell/charts/race_chart_view.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>

#include "shell/qt_text.h"

namespace tp {

namespace {
// One colour a seat, told apart also without colour vision (blue, orange,
// green, purple... of the colour-blind-safe range), darkest first.
const QColor kSeatColours[] = {QColor(0, 114, 178),  QColor(213, 94, 0),  QColor(0, 158, 115), QColor(204, 121, 167),
                               QColor(86, 180, 233), QColor(230, 159, 0), QColor(80, 80, 80),  QColor(240, 228, 66)};
const QColor kTargetColour(200, 0, 0);
const QColor kLastRoundShade(255, 220, 120, 90);
}  // namespace

RaceChartView::RaceChartView(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);  // reached by Tab, so a screen reader reads its description
  setMinimumSize(320, 220);
  setRace({});
}

int RaceChartView::scoreStep(int highest) {
  const int wanted = std::max(1, highest / 5);
  for (int power = 1;; power *= 10) {
    for (const int m : {1, 2, 5}) {
      if (m * power >= wanted) return m * power;
    }
    if (power > 100000000) return power;
  }
}

QString RaceChartView::description(const history::RaceChart& race) {
  if (race.rounds == 0 || race.lines.empty()) return tr("No game chosen.");
  const QLocale locale;
  QStringList parts;
  for (const history::RaceLine& line : race.lines) {
    QStringList scores;
    for (const int32_t score : line.scores) scores << locale.toString(score);
    parts << tr("%1: %2.").arg(qs(line.name), scores.join(QStringLiteral(", ")));
  }
  QString text = tr("Banked scores after each of %n round(s).", "", race.rounds) + QLatin1Char(' ') +
                 parts.join(QLatin1Char(' ')) + QLatin1Char(' ') + tr("Target %1.").arg(locale.toString(race.target));
  if (race.lastRoundFrom) {
    text += QLatin1Char(' ') + tr("The last round began after round %1.").arg(locale.toString(*race.lastRoundFrom));
  }
  return text;
}

void RaceChartView::setRace(const history::RaceChart& race) {
  race_ = race;
  auto* chart = new QChart;
  chart->setTheme(QChart::ChartThemeLight);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  const QLocale locale;

  int highest = race.target;
  for (const history::RaceLine& line : race.lines) {
    for (const int32_t score : line.scores) highest = std::max(highest, score);
  }
  const int step = scoreStep(std::max(highest, 1));
  const int top = ((std::max(highest, 1) * 21 / 20 + step - 1) / step) * step;
  const int rounds = std::max(race.rounds, 1);

  auto* roundAxis = new QValueAxis;
  roundAxis->setRange(0, rounds);
  roundAxis->setLabelFormat(QStringLiteral("%d"));
  roundAxis->setTickType(QValueAxis::TicksDynamic);
  roundAxis->setTickAnchor(0);
  roundAxis->setTickInterval(rounds <= 12 ? 1 : (rounds <= 30 ? 5 : 10));
  roundAxis->setMinorTickCount(0);
  roundAxis->setTitleText(tr("Round"));

  // Category labels at the steps, so the numbers are the locale's (1.000 in German).
  auto* scoreAxis = new QCategoryAxis;
  scoreAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  scoreAxis->setRange(0, top);
  for (int value = 0; value <= top; value += step) scoreAxis->append(locale.toString(value), value);
  scoreAxis->setTitleText(tr("Banked score"));

  chart->addAxis(roundAxis, Qt::AlignBottom);
  chart->addAxis(scoreAxis, Qt::AlignLeft);
  const auto attach = [&](QAbstractSeries* series) {
    chart->addSeries(series);
    series->attachAxis(roundAxis);
    series->attachAxis(scoreAxis);
  };

  if (race.lastRoundFrom && race.rounds > 0) {
    auto* upper = new QLineSeries;
    upper->append(*race.lastRoundFrom, top);
    upper->append(race.rounds, top);
    auto* shade = new QAreaSeries(upper);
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
    QPen pen(kTargetColour, 1.5, Qt::DashLine);
    target->setPen(pen);
    attach(target);
  }
  for (const history::RaceLine& line : race.lines) {
    auto* series = new QLineSeries;
    series->setName(qs(line.name));
    for (size_t round = 0; round < line.scores.size(); ++round) {
      series->append(static_cast<qreal>(round), line.scores[round]);
    }
    QPen pen(kSeatColours[line.seat % std::size(kSeatColours)], 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    series->setPen(pen);
    series->setPointsVisible(race.rounds <= 40);
    attach(series);
  }
  QChart* old = this->chart();
  setChart(chart);
  delete old;
  setAccessibleDescription(description(race));
}

}  // namespace tp
