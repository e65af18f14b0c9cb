#include "shell/charts/chart_style.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLocale>
#include <QPen>
#include <QStackedBarSeries>
#include <QStringList>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/window_look.h"

namespace tp::charts {

namespace {

// Navy on white reads at any scale; the grid stays in the background.
const QColor kCard{255, 255, 255};
const QColor kPlotArea{244, 248, 255};
const QColor kGrid{208, 220, 238};

// Points of the chart's texts: the window's own Verdana sizes.
constexpr double kTitlePoints = 10.0;
constexpr double kLabelPoints = 8.5;

// A line longer than this is told by its ends and extremes, not point by point.
constexpr int kPointsReadOut = 12;

QFont chartFont(double points, bool bold = false) { return verdanaAtDesignSize(points, bold); }

QString number(double value) {
  const QLocale locale;
  const bool whole = std::abs(value - std::round(value)) < 1e-9;
  return whole ? locale.toString(static_cast<qlonglong>(std::llround(value))) : locale.toString(value, 'f', 1);
}

// Marks an axis whose values are day numbers.
constexpr const char* kDayAxis = "tumblepipDayAxis";
// Marks an axis of percentages.
constexpr const char* kPercentAxis = "tumblepipPercentAxis";
// With the chart's numbers in the locale, Qt Charts shows no label at all for
// an integer format ("%d"): whole numbers go as a float of no decimals.
constexpr const char* kWholeNumbers = "%.0f";
constexpr const char* kPercent = "%.0f %";
constexpr int kDayLabels = 5;

QDate dayOf(double day) { return QDate(1970, 1, 1).addDays(std::llround(day)); }

// How a value on `axis` reads: a date on a date axis, a category's label on a
// category axis, else a number (a percentage on a percent axis).
QString valueOn(const QAbstractAxis* axis, double value) {
  if (axis != nullptr && axis->property(kDayAxis).toBool())
    return QLocale().toString(dayOf(value), QLocale::ShortFormat);
  if (qobject_cast<const QDateTimeAxis*>(axis) != nullptr) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(value)).date();
    return QLocale().toString(day, QLocale::ShortFormat);
  }
  if (axis != nullptr && axis->property(kPercentAxis).toBool())
    return QCoreApplication::translate("Chart", "%1 %").arg(number(value));
  return number(value);
}

const QAbstractAxis* axisOf(const QAbstractSeries& series, Qt::Orientation orientation) {
  // attachedAxes() is not const, though it changes nothing.
  for (const QAbstractAxis* axis : const_cast<QAbstractSeries&>(series).attachedAxes())
    if (axis->orientation() == orientation) return axis;
  return nullptr;
}

QString describeAxis(const QAbstractAxis& axis) {
  // A category axis says its categories with the bars; untitled, it has nothing more to tell.
  if (qobject_cast<const QBarCategoryAxis*>(&axis) != nullptr) return axis.titleText();
  const QString title = axis.titleText().isEmpty()
                            ? (axis.orientation() == Qt::Horizontal ? QCoreApplication::translate("Chart", "across")
                                                                    : QCoreApplication::translate("Chart", "up"))
                            : axis.titleText();
  if (const auto* values = qobject_cast<const QValueAxis*>(&axis))
    return QCoreApplication::translate("Chart", "%1 from %2 to %3")
        .arg(title, valueOn(&axis, values->min()), valueOn(&axis, values->max()));
  if (const auto* dates = qobject_cast<const QDateTimeAxis*>(&axis))
    return QCoreApplication::translate("Chart", "%1 from %2 to %3")
        .arg(title, valueOn(&axis, dates->min().toMSecsSinceEpoch()), valueOn(&axis, dates->max().toMSecsSinceEpoch()));
  return title;
}

QString describeBars(const QAbstractBarSeries& series) {
  const auto* categories = qobject_cast<const QBarCategoryAxis*>(axisOf(series, Qt::Horizontal));
  const QAbstractAxis* up = axisOf(series, Qt::Vertical);
  // A stack's empty parts add nothing to what its bars say.
  const bool stacked = qobject_cast<const QStackedBarSeries*>(&series) != nullptr;
  QStringList sets;
  for (const QBarSet* set : series.barSets()) {
    QStringList bars;
    for (int i = 0; i < set->count(); ++i) {
      if (stacked && set->at(i) == 0) continue;
      const QString where = categories && i < categories->count() ? categories->at(i) : number(i + 1);
      bars << QStringLiteral("%1: %2").arg(where, valueOn(up, set->at(i)));
    }
    sets << (set->label().isEmpty() ? bars.join(QStringLiteral(", "))
                                    : QStringLiteral("%1: %2").arg(set->label(), bars.join(QStringLiteral(", "))));
  }
  return sets.join(QStringLiteral("; "));
}

QString describeLine(const QXYSeries& series) {
  const QAbstractAxis* across = axisOf(series, Qt::Horizontal);
  const QAbstractAxis* up = axisOf(series, Qt::Vertical);
  const QList<QPointF> points = series.points();
  const auto point = [&](const QPointF& p) {
    return QStringLiteral("%1: %2").arg(valueOn(across, p.x()), valueOn(up, p.y()));
  };
  QString told;
  if (points.isEmpty()) {
    told = QCoreApplication::translate("Chart", "no values");
  } else if (points.size() <= kPointsReadOut) {
    QStringList all;
    for (const QPointF& p : points) all << point(p);
    told = all.join(QStringLiteral(", "));
  } else {
    const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    const QPointF lowest = *std::min_element(points.begin(), points.end(), byY);
    const QPointF highest = *std::max_element(points.begin(), points.end(), byY);
    const auto count = static_cast<int>(points.size());
    told = QCoreApplication::translate("Chart", "%n values, first %1, last %2, lowest %3, highest %4", nullptr, count)
               .arg(point(points.front()), point(points.back()), point(lowest), point(highest));
  }
  return series.name().isEmpty() ? told : QStringLiteral("%1: %2").arg(series.name(), told);
}

}  // namespace

QColor seriesColour(int index) {
  // Okabe and Ito's colours for colour-blind readers, darkened where they
  // would be faint on white, led by the game's navy.
  static const std::array<QColor, 8> kColours{QColor{0, 0, 128},     QColor{213, 94, 0},  QColor{0, 140, 100},
                                              QColor{204, 121, 167}, QColor{0, 114, 178}, QColor{200, 150, 0},
                                              QColor{86, 180, 233},  QColor{90, 90, 90}};
  const auto count = static_cast<int>(kColours.size());
  return kColours[static_cast<std::size_t>(((index % count) + count) % count)];
}

void applyLook(QChart& chart) {
  chart.setTheme(QChart::ChartThemeLight);
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setBackgroundBrush(kCard);
  chart.setBackgroundRoundness(6);
  chart.setPlotAreaBackgroundBrush(kPlotArea);
  chart.setPlotAreaBackgroundVisible(true);
  chart.setTitleFont(chartFont(kTitlePoints, true));
  chart.setTitleBrush(colour::kNavy);
  chart.setLocalizeNumbers(true);
  chart.setLocale(QLocale());
  chart.setMargins(QMargins(4, 4, 4, 4));
  QLegend* legend = chart.legend();
  legend->setFont(chartFont(kLabelPoints));
  legend->setLabelColor(colour::kNavy);
  legend->setAlignment(Qt::AlignBottom);
  for (QAbstractAxis* axis : chart.axes()) applyLook(*axis);
}

void applyLook(QAbstractAxis& axis) {
  axis.setLabelsFont(chartFont(kLabelPoints));
  axis.setLabelsColor(colour::kNavy);
  axis.setTitleFont(chartFont(kLabelPoints, true));
  axis.setTitleBrush(colour::kNavy);
  axis.setLinePenColor(colour::kNavy);
  axis.setGridLineColor(kGrid);
  axis.setMinorGridLineVisible(false);
}

void setWholeNumberRange(QValueAxis& axis, double low, double high, int maxTicks) {
  const double span = std::max(1.0, high - low);
  // The smallest step of 1, 2 or 5 times a power of ten that needs no more than maxTicks labels.
  double step = 1;
  for (double scale = 1; step == 1 && span / scale > maxTicks - 1; scale *= 10) {
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
      if (span / (multiple * scale) <= maxTicks - 1) {
        step = multiple * scale;
        break;
      }
    }
  }
  const double from = std::floor(low / step) * step;
  const double to = std::max(from + step, std::ceil(high / step) * step);
  axis.setRange(from, to);
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(from);
  axis.setTickInterval(step);
  axis.setLabelFormat(kWholeNumbers);
}

void setPercentRange(QValueAxis& axis) {
  axis.setRange(0, 100);
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(0);
  axis.setTickInterval(25);
  axis.setLabelFormat(kPercent);
  axis.setProperty(kPercentAxis, true);
}

void setDayRange(QCategoryAxis& axis, int64_t firstDay, int64_t lastDay, DayLabels labels) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  const int64_t span = std::max<int64_t>(1, lastDay - firstDay);
  axis.setRange(static_cast<double>(firstDay), static_cast<double>(firstDay + span));
  axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis.setProperty(kDayAxis, true);
  const QLocale locale;
  for (int i = 0; i < kDayLabels; ++i) {
    // None at the very end, where half of it would be cut off.
    QDate day = dayOf(static_cast<double>(firstDay + span * i / kDayLabels));
    if (labels == DayLabels::Months) day = QDate(day.year(), day.month(), 1);
    const int64_t at = QDate(1970, 1, 1).daysTo(day);
    if (at < firstDay && i > 0) continue;
    // A category is known by its label: a label already given is not given again.
    const QString label = labels == DayLabels::Months ? locale.toString(day, QStringLiteral("MMM yyyy"))
                                                      : locale.toString(day, QLocale::ShortFormat);
    if (!axis.categoriesLabels().contains(label)) axis.append(label, static_cast<double>(std::max(at, firstDay)));
  }
}

void setUpView(QChartView& view, const QString& name) {
  view.setRenderHint(QPainter::Antialiasing);
  view.setRenderHint(QPainter::TextAntialiasing);
  view.setFocusPolicy(Qt::StrongFocus);
  view.setFrameShape(QFrame::NoFrame);
  view.setBackgroundBrush(Qt::NoBrush);
  view.setStyleSheet("background: transparent");
  view.setAccessibleName(name);
  refreshDescription(view);
}

void refreshDescription(QChartView& view) {
  if (view.chart() != nullptr) view.setAccessibleDescription(describe(*view.chart()));
}

QString describe(const QChart& chart) {
  QStringList parts;
  if (!chart.title().isEmpty()) parts << chart.title();
  for (const QAbstractAxis* axis : chart.axes()) {
    const QString told = axis->isVisible() ? describeAxis(*axis) : QString();
    if (!told.isEmpty()) parts << told;
  }
  const QList<QAbstractSeries*> series = chart.series();
  if (series.isEmpty()) parts << QCoreApplication::translate("Chart", "no data");
  for (const QAbstractSeries* one : series) {
    if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(one))
      parts << describeBars(*bars);
    else if (const auto* line = qobject_cast<const QXYSeries*>(one))
      parts << describeLine(*line);
  }
  return parts.join(QStringLiteral(". ")) + QStringLiteral(".");
}

}  // namespace tp::charts
