#pragma once
// The one look of the game's charts (the statistics' and the history's): a
// white card on the window blue, navy texts in the game's Verdana, a line or
// bar colour for each player, the numbers of the axes in the player's
// language, and a description a screen reader reads out in place of the
// picture.

#include <QColor>
#include <QString>
#include <cstdint>

class QAbstractAxis;
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace tp::charts {

// The colour of the `index`th series (a player's line, a chart's bars):
// eight that stay apart from each other on the white card and for the common
// kinds of colour blindness, then round again.
QColor seriesColour(int index);

// Gives a chart the game's look: the card, its title and legend fonts, the
// numbers in the current QLocale, no animation (a chart redrawn on every
// filter must not lag behind it). Call before adding the axes, or again after.
void applyLook(QChart& chart);
// The look of an axis: label and title fonts, navy texts, light grid lines.
void applyLook(QAbstractAxis& axis);
// An axis of whole numbers from 0 (or `low`) to at least `high`, with round
// steps and at most `maxTicks` labels, so a chart of 3 games does not read
// 0.0, 0.4, 0.8 ...
void setWholeNumberRange(QValueAxis& axis, double low, double high, int maxTicks = 6);
// An axis of percentages from 0 to 100, labelled "0 %", "25 %" ... in the
// current locale.
void setPercentRange(QValueAxis& axis);

// An axis of days (day numbers, days since 1 January 1970 on the local
// calendar), labelled at a few days in the locale's short date, or at the
// first days of months by month and year; a chart's description reads its
// values as dates.
enum class DayLabels { Days, Months };
void setDayRange(QCategoryAxis& axis, int64_t firstDay, int64_t lastDay, DayLabels labels);

// A view that shows a chart crisply at any scale, reachable by Tab, with
// `name` as its accessible name and the chart's description (describe) as
// its accessible description, kept in step by refreshDescription.
void setUpView(QChartView& view, const QString& name);
void refreshDescription(QChartView& view);

// What the chart shows, in words: its title, its axes' titles and ranges, and
// each series with its values (bars by category, lines by their points, long
// lines by their first, last, lowest and highest points), numbers in the
// current locale. For the accessible description and for tests.
QString describe(const QChart& chart);

}  // namespace tp::charts
