#pragma once
// A game's race drawn with Qt Charts: each player's banked score after every
// round (one line per player), the target as a dashed line, and the last
// round shaded once someone went out, in the look of the game's charts
// (charts/chart_style.h). Its accessible description tells the race in words:
// each player's score after every round, the target and the last round.

#include <QChartView>
#include <QString>

#include "history/race_chart.h"

namespace tp {

class RaceChartView final : public QChartView {
  Q_OBJECT
 public:
  explicit RaceChartView(QWidget* parent = nullptr);

  // Draws `race`; an empty race (no rounds) clears the chart.
  void setRace(const history::RaceChart& race);
  const history::RaceChart& race() const { return race_; }

  // "Ann: 0, 350, 900 ... 5 150. Bob: ... Target 5 000; the last round from round 14."
  static QString description(const history::RaceChart& race);

 private:
  history::RaceChart race_;
};

}  // namespace tp
