/*
 * Lays out and paints the pictures in pixels, with nearly all distances given as multiples of one
 * text unit taken from the picture's size. Each public function builds a title, a subtitle and a
 * drawing callback and hands them to render(), which picks the SVG or PNG device, lets
 * drawPicture() paint the heading and call the callback with the area left over, and then writes
 * the buffer. The callbacks draw from finished results and change none of them. The painter is
 * shared between helpers, so pen, font and brush carry over from one to the next unless set again
 * or restored.
 */
#include "tools/lab/plot.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "tools/lab/output_file.h"
#include "tools/lab/plot_kind.h"

namespace tp::lab {

namespace {

const QColor kInk(0x22, 0x22, 0x22);
const QColor kMuted(0x66, 0x66, 0x66);
const QColor kGrid(0xE3, 0xE3, 0xE3);
const QColor kAxis(0x88, 0x88, 0x88);

// One colour per style in every picture, from a palette that colour-blind
// readers tell apart: in the order of the style list (players/style_names.h),
// then the lab's own style.
QColor styleColour(ComputerStyle style) {
  // The values carry no alpha; QColor built from a QRgb ignores that byte and is opaque.
  static constexpr QRgb kColours[] = {0x0072B2, 0x009E73, 0xD55E00, 0xE69F00, 0xCC79A7,
                                      0x56B4E9, 0x8C8C8C, 0x333333, 0x884411};
  // A style added without a colour stops the build here instead of falling back to kInk at run
  // time.
  static_assert(std::size(kColours) == kLabStyleCount, "one colour for each style");
  // Styles are numbered from 1, so style 1 takes entry 0. A value of 0 wraps round to the largest
  // size_t, fails the bounds test below and gets kInk.
  const auto place = static_cast<size_t>(style) - 1;
  return place < std::size(kColours) ? QColor(kColours[place]) : kInk;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Text sizes follow the picture so that small and large plots read alike.
struct Type {
  // One fortieth of the shorter side, held between 10 and 28. The default 1200 by 640 gives 640 /
  // 40 = 16; a side of 300 would give 7.5 and is raised to 10.
  explicit Type(const PlotFile& file) : unit(std::clamp(std::min(file.width, file.height) / 40.0, 10.0, 28.0)) {}
  QFont font(double scale, bool bold = false) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels and kept at 8 or more, so small scales stay legible: unit 16 at
    // scale 0.8 is 12.8, hence 13 pixels.
    f.setPixelSize(std::max(8, static_cast<int>(std::lround(unit * scale))));
    f.setBold(bold);
    return f;
  }
  double unit;
};

// Round steps (1, 2, 5 times a power of ten) giving about `count` ticks up to `top`.
double niceStep(double top, int count) {
  // The floor of 1e-9 keeps the logarithm below finite when there is nothing to show and top is 0.
  // For top 43 and count 5, raw is 8.6 and power 1, so 1, 2 and 5 are too small and the step is
  // 10.
  const double raw = std::max(top, 1e-9) / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

double niceTop(double top, int count) {
  const double step = niceStep(top, count);
  // Rounds top up to a whole number of steps: 43 with step 10 becomes 50. Taking off 1e-9 stops a
  // top that is already a multiple from gaining a step through rounding error, and the lower bound
  // of one step keeps the axis from having zero length, which Axes would divide by.
  return std::max(step, std::ceil(top / step - 1e-9) * step);
}

QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// A plotting area with its scales.
struct Axes {
  QRectF area;
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  // Maps a value linearly onto pixels; xMax must differ from xMin. With the range 0 to 4 over 400
  // pixels, 1 lands 100 pixels right of the left edge.
  double x(double v) const { return area.left() + (v - xMin) / (xMax - xMin) * area.width(); }
  // Measured up from the bottom edge, because the painter's y grows downwards: larger values get
  // smaller y.
  double y(double v) const { return area.bottom() - (v - yMin) / (yMax - yMin) * area.height(); }
};

void drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& colour) {
  // Font and pen stay set after the call, so code that draws lines after a text has to set its own
  // pen again.
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

// The panel's title above it, the value axis on the left with grid lines, and the axis titles.
void drawFrame(QPainter& p, const Type& type, const Axes& axes, const QString& title, const QString& xTitle,
               const QString& yTitle, double yStep, int yDecimals) {
  const QFont tickFont = type.font(0.8);
  const QFontMetricsF tickMetrics(tickFont);
  // The small allowance keeps the top grid line when repeated addition leaves v slightly above
  // yMax. The first pass has v exactly equal to yMin, which is how the base line gets the darker
  // axis colour.
  for (double v = axes.yMin; v <= axes.yMax + yStep * 1e-6; v += yStep) {
    const double y = axes.y(v);
    p.setPen(QPen(v == axes.yMin ? kAxis : kGrid, 1));
    p.drawLine(QPointF(axes.area.left(), y), QPointF(axes.area.right(), y));
    drawText(p, QRectF(axes.area.left() - 6 * type.unit, y - type.unit, 5.4 * type.unit, 2 * type.unit),
             Qt::AlignRight | Qt::AlignVCenter, number(v, yDecimals), tickFont, kMuted);
  }
  drawText(p, QRectF(axes.area.left(), axes.area.top() - 2.6 * type.unit, axes.area.width(), 2 * type.unit),
           Qt::AlignLeft | Qt::AlignVCenter, title, type.font(1.05, true), kInk);
  drawText(p, QRectF(axes.area.left(), axes.area.bottom() + 3.2 * type.unit, axes.area.width(), 1.6 * type.unit),
           Qt::AlignHCenter | Qt::AlignVCenter, xTitle, type.font(0.9), kInk);
  // Turns the painter a quarter turn so that the value title reads upwards. The text box is
  // centred on the new origin and as wide as the area is high; the restore puts the coordinates
  // back for what follows.
  p.save();
  p.translate(axes.area.left() - 6.6 * type.unit, axes.area.center().y());
  p.rotate(-90);
  drawText(p, QRectF(-axes.area.height() / 2, -type.unit, axes.area.height(), 1.6 * type.unit), Qt::AlignCenter, yTitle,
           type.font(0.9), kInk);
  p.restore();
}

// The outright win rate of each seat (and the ties) as bars with their 95% intervals.
void drawWinRates(QPainter& p, const Type& type, const QRectF& panel, const LabSettings& s, const Summary& summary) {
  struct Bar {
    QString label;
    QString style;
    QColor colour;
    Estimate rate;
  };
  std::vector<Bar> bars;
  for (size_t i = 0; i < s.seats.size(); ++i) {
    // Wins are indexed by seat, in step with s.seats. Wins and ties are both divided by the total
    // number of games, so the bars can be compared with each other.
    bars.push_back({QStringLiteral("Seat %1").arg(i + 1), qs(styleName(s.seats[i])), styleColour(s.seats[i]),
                    proportion(summary.wins()[i], summary.games())});
  }
  if (summary.ties() > 0)
    bars.push_back({QStringLiteral("Ties"), QString(), kAxis, proportion(summary.ties(), summary.games())});

  double top = 0;
  // The axis is sized from the upper ends of the intervals, not from the rates, so that the
  // whiskers fit.
  for (const Bar& b : bars) top = std::max(top, 100 * b.rate.high);
  Axes axes;
  // The margins hold what is drawn outside the area: tick labels and value title on the left, the
  // panel title above, and below it two label rows and the axis title, which ends 4.8 units down.
  axes.area = panel.adjusted(7.5 * type.unit, 3.5 * type.unit, -type.unit, -5 * type.unit);
  // One axis unit per bar, so bar i is centred at i + 0.5.
  axes.xMax = static_cast<double>(bars.size());
  // The extra 12% leaves room for the percentage above the tallest whisker. An upper end of 45%
  // becomes 50.4, which with a step of 20 gives an axis up to 60.
  axes.yMax = niceTop(top * 1.12, 5);
  drawFrame(p, type, axes, QStringLiteral("Outright wins by seat"), QStringLiteral("Seat and style"),
            QStringLiteral("Games won (%), 95% interval"), niceStep(axes.yMax, 5), 0);

  const double slot = axes.area.width() / static_cast<double>(bars.size());
  // The cap of nine units stops a picture with few seats from having very broad bars.
  const double width = std::min(slot * 0.62, 9 * type.unit);
  for (size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    const double centre = axes.x(static_cast<double>(i) + 0.5);
    const QRectF bar(QPointF(centre - width / 2, axes.y(100 * b.rate.value)), QPointF(centre + width / 2, axes.y(0)));
    QColor fill = b.colour;
    fill.setAlphaF(0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(bar);
    // The interval: a whisker with caps.
    const double low = axes.y(100 * b.rate.low);
    const double high = axes.y(100 * b.rate.high);
    p.setPen(QPen(kInk, std::max(1.0, type.unit / 8)));
    p.drawLine(QPointF(centre, low), QPointF(centre, high));
    p.drawLine(QPointF(centre - width / 5, low), QPointF(centre + width / 5, low));
    p.drawLine(QPointF(centre - width / 5, high), QPointF(centre + width / 5, high));
    // Placed above the upper cap instead of the bar's top, where the whisker would run through it.
    drawText(p, QRectF(centre - slot / 2, high - 1.9 * type.unit, slot, 1.6 * type.unit), Qt::AlignCenter,
             number(100 * b.rate.value, 1) + "%", type.font(0.85, true), kInk);
    drawText(p, QRectF(centre - slot / 2, axes.area.bottom() + 0.3 * type.unit, slot, 1.4 * type.unit), Qt::AlignCenter,
             b.label, type.font(0.8), kInk);
    drawText(p, QRectF(centre - slot / 2, axes.area.bottom() + 1.6 * type.unit, slot, 1.4 * type.unit), Qt::AlignCenter,
             b.style, type.font(0.8), b.colour.darker(115));
  }
}

// The share of turns banking each amount, one line per style; farkles (no
// points) are left out of the lines and given in the legend instead.
void drawSpread(QPainter& p, const Type& type, const QRectF& panel, const std::map<ComputerStyle, StyleTurns>& styles,
                const QString& title) {
  // Up to the amount below which 99.5% of the banked turns of every style lie.
  int lastBin = 10;
  double top = 0;
  for (const auto& [style, turns] : styles) {
    // The count of points includes the farkles, so they are taken off to get the turns that banked
    // something.
    const int64_t banked = turns.points.count() - turns.farkles;
    int64_t seen = 0;
    // Starts at 1 to leave bin 0 out, as the lines below do.
    for (size_t bin = 1; bin < turns.bankedCounts.size(); ++bin) {
      seen += turns.bankedCounts[bin];
      // A share of the style's whole number of turns, farkles included, so a line adds up to less
      // than 100% when there are farkles.
      const double share =
          100.0 * static_cast<double>(turns.bankedCounts[bin]) / static_cast<double>(turns.points.count());
      // The order of the arguments matters: a style without turns gives 0 / 0, and std::max
      // returns its first argument when the second is NaN.
      top = std::max(top, share);
      // Moves on while the running sum is short of the limit, so it stops at the bin that reaches
      // it. With 1000 banked turns, sums of 990 at bin 39 and 996 at bin 40 give 40. The widest
      // style decides, and the starting value of 10 is the least.
      if (seen < banked * 0.995) lastBin = std::max(lastBin, static_cast<int>(bin) + 1);
    }
  }
  Axes axes;
  axes.area = panel.adjusted(7.5 * type.unit, 3.5 * type.unit, -2 * type.unit, -5 * type.unit);
  // Rounded up to a whole tick: a limit of 2300 points gives steps of 500 and an axis up to 2500.
  axes.xMax = niceTop(lastBin * static_cast<double>(kBankedBinWidth), 6);
  axes.yMax = niceTop(top * 1.08, 5);
  const double yStep = niceStep(axes.yMax, 5);
  // Steps below 1 need a decimal to be told apart: an axis up to 2 is marked 0.0, 0.5, 1.0 and so
  // on.
  drawFrame(p, type, axes, title, QStringLiteral("Points banked in one turn (farkles in the legend)"),
            QStringLiteral("Share of turns (%)"), yStep, yStep < 1 ? 1 : 0);
  const QFont tickFont = type.font(0.8);
  const double xStep = niceStep(axes.xMax, 6);
  for (double v = 0; v <= axes.xMax + 1e-6; v += xStep) {
    const double x = axes.x(v);
    p.setPen(QPen(kAxis, 1));
    p.drawLine(QPointF(x, axes.area.bottom()), QPointF(x, axes.area.bottom() + 0.4 * type.unit));
    drawText(p, QRectF(x - 3 * type.unit, axes.area.bottom() + 0.5 * type.unit, 6 * type.unit, 1.4 * type.unit),
             Qt::AlignCenter, number(v, 0), tickFont, kMuted);
  }

  p.save();
  // Two pixels wider than the area, so that strokes running along its edge are not cut to half
  // their thickness at the default size. The restore after the loop lifts the clip.
  p.setClipRect(axes.area.adjusted(-2, -2, 2, 2));
  for (const auto& [style, turns] : styles) {
    // Without turns the shares would be 0 / 0 and put NaN coordinates into the path.
    if (turns.points.count() == 0) continue;
    QPainterPath line;
    bool started = false;
    // The loop must end at whichever comes first, the last bin held or the last one that fits on
    // the axis.
    const double last =
        std::min<double>(static_cast<double>(turns.bankedCounts.size()) - 1, axes.xMax / kBankedBinWidth);
    for (size_t bin = 1; bin <= static_cast<size_t>(last); ++bin) {
      const double share =
          100.0 * static_cast<double>(turns.bankedCounts[bin]) / static_cast<double>(turns.points.count());
      const QPointF at(axes.x(static_cast<double>(bin * kBankedBinWidth)), axes.y(share));
      if (started) {
        line.lineTo(at);
      } else {
        line.moveTo(at);
        started = true;
      }
    }
    p.setPen(QPen(styleColour(style), std::max(1.5, type.unit / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills as well as strokes, and after drawWinRates() the last bar's fill is still the
    // current brush.
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
  }
  p.restore();

  // The legend, top right inside the plotting area.
  const QFont legendFont = type.font(0.8);
  const QFontMetricsF metrics(legendFont);
  // The texts are built and measured before anything is drawn, as the box has to be sized to the
  // widest one and must lie beneath them.
  std::vector<QString> entries;
  double widest = 0;
  for (const auto& [style, turns] : styles) {
    const Estimate farkles = proportion(turns.farkles, turns.points.count());
    entries.push_back(qs(styleName(style)) + QStringLiteral("  (farkles %1%)").arg(number(100 * farkles.value, 1)));
    widest = std::max(widest, metrics.horizontalAdvance(entries.back()));
  }
  const double row = 1.5 * type.unit;
  const QRectF box(axes.area.right() - widest - 4.2 * type.unit, axes.area.top() + 0.5 * type.unit,
                   widest + 3.6 * type.unit, row * static_cast<double>(entries.size()) + 0.6 * type.unit);
  p.setPen(QPen(kGrid, 1));
  // Slightly transparent, so lines passing under the legend still show faintly.
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRoundedRect(box, 4, 4);
  // Counts along with the map; entries was filled by walking the same map, so the order matches.
  size_t i = 0;
  for (const auto& [style, turns] : styles) {
    const double y = box.top() + 0.3 * type.unit + row * (static_cast<double>(i) + 0.5);
    p.setPen(QPen(styleColour(style), std::max(2.0, type.unit / 4), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + 0.6 * type.unit, y), QPointF(box.left() + 2.2 * type.unit, y));
    drawText(p, QRectF(box.left() + 2.8 * type.unit, y - row / 2, widest + type.unit, row),
             Qt::AlignLeft | Qt::AlignVCenter, entries[i], legendFont, kInk);
    ++i;
  }
}

// Blue for winning, white for even, orange-red for losing.
QColor heat(double rate) {
  const QColor lose(0xD7, 0x30, 0x27);
  const QColor even(0xF7, 0xF7, 0xF7);
  const QColor win(0x21, 0x66, 0xAC);
  const double t = std::clamp(rate, 0.0, 1.0);
  const QColor& from = t < 0.5 ? lose : even;
  const QColor& to = t < 0.5 ? even : win;
  // Position within the chosen half, from 0 to 1. A rate of 0.25 gives 0.5, halfway between lose
  // and even, so red is (215 + 247) / 2 = 231; a rate of 0.5 gives exactly even.
  const double f = t < 0.5 ? t / 0.5 : (t - 0.5) / 0.5;
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * f),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * f),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * f));
}

using Body = std::function<void(QPainter&, const Type&, const QRectF&)>;

void drawPicture(QPainter& p, const PlotFile& file, const QString& title, const QString& subtitle, const Body& body) {
  const Type type(file);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A new QImage holds undefined pixels, so the background has to be painted before anything else.
  p.fillRect(QRectF(0, 0, file.width, file.height), Qt::white);
  drawText(p, QRectF(type.unit, 0.6 * type.unit, file.width - 2 * type.unit, 2 * type.unit),
           Qt::AlignLeft | Qt::AlignVCenter, title, type.font(1.3, true), kInk);
  drawText(p, QRectF(type.unit, 2.5 * type.unit, file.width - 2 * type.unit, 1.5 * type.unit),
           Qt::AlignLeft | Qt::AlignVCenter, subtitle, type.font(0.85), kMuted);
  // The body starts below the subtitle, which ends at 4 units, and stops half a unit above the
  // bottom edge.
  body(p, type, QRectF(type.unit, 4.5 * type.unit, file.width - 2 * type.unit, file.height - 5 * type.unit));
}

// Drawn in memory, then written whole: a full disk leaves no cut-off picture.
bool render(const PlotFile& file, const QString& title, const QString& subtitle, const Body& body, std::string& error) {
  QBuffer picture;
  picture.open(QIODevice::WriteOnly);
  if (isSvgFile(file.path)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&picture);
    svg.setSize(QSize(file.width, file.height));
    // The size is written in millimetres; at 90 dots an inch it reads back as
    // the pixels asked for in Qt (browsers, at 96, show it a little larger).
    svg.setResolution(90);
    // Keeps one drawing unit equal to one requested pixel, whatever physical size is written, so
    // the same layout code serves both formats.
    svg.setViewBox(QRect(0, 0, file.width, file.height));
    svg.setTitle(title);
    svg.setDescription(subtitle);
    QPainter p;
    if (!p.begin(&svg)) {
      error = "cannot draw " + file.path;
      return false;
    }
    drawPicture(p, file, title, subtitle, body);
    // The generator writes its document when painting ends, so this has to come before the buffer
    // is read.
    p.end();
  } else {
    QImage image(file.width, file.height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    drawPicture(p, file, title, subtitle, body);
    p.end();
    // An image too large to allocate is null; painting on it does nothing and save returns false,
    // so that case is reported here too.
    if (!image.save(&picture, "PNG")) {
      error = "cannot draw " + file.path;
      return false;
    }
  }
  // A failed write becomes the false and error text that callers expect; other exceptions pass
  // through.
  try {
    writeOutputFile(file.path, std::string_view(picture.data().constData(), static_cast<size_t>(picture.size())));
  } catch (const OutputError& failed) {
    error = failed.what();
    return false;
  }
  return true;
}

QString rules(int32_t playTo, int32_t breakIn, bool sortDice, uint32_t seed) {
  return QStringLiteral("target %1, break-in %2, sort %3, seed %4")
      .arg(playTo)
      .arg(breakIn)
      .arg(sortDice ? "on" : "off")
      .arg(seed);
}

}  // namespace

bool plotSummary(const PlotFile& file, const LabSettings& s, const Summary& summary, std::string& error) {
  QStringList names;
  for (ComputerStyle style : s.seats) names << qs(styleName(style));
  return render(
      file, QStringLiteral("%1: %2 games").arg(names.join(QStringLiteral(" v "))).arg(summary.games()),
      rules(s.playTo, s.breakIn, s.sortDice, s.seed),
      [&](QPainter& p, const Type& type, const QRectF& area) {
        // The bars get 42% of the width and the spread the rest, less a gap of one unit. At 1200
        // by 640 the split lies at 16 + 1168 * 0.42, about 507.
        const double split = area.left() + area.width() * 0.42;
        drawWinRates(p, type, QRectF(area.topLeft(), QPointF(split, area.bottom())), s, summary);
        drawSpread(p, type, QRectF(QPointF(split + type.unit, area.top()), area.bottomRight()), summary.byStyle(),
                   QStringLiteral("Banked points per turn, by style played"));
      },
      error);
}

bool plotTurns(const PlotFile& file, const TurnSettings& s, const StyleTurns& turns, std::string& error) {
  return render(
      file,
      QStringLiteral("%1 single turns of %2 from %3 points")
          .arg(turns.points.count())
          .arg(qs(styleName(s.style)))
          .arg(s.score),
      rules(s.playTo, s.breakIn, s.sortDice, s.seed),
      [&](QPainter& p, const Type& type, const QRectF& area) {
        // Taken over the farkles as well, unlike the curve, which leaves them out.
        const Estimate mean = turns.points.estimate();
        drawSpread(p, type, area, {{s.style, turns}},
                   QStringLiteral("Banked points per turn: mean %1 (95% interval %2 - %3)")
                       .arg(number(mean.value, 1), number(mean.low, 1), number(mean.high, 1)));
      },
      error);
}

bool plotMatrix(const PlotFile& file, const LabSettings& s, const Matrix& m, std::string& error) {
  const size_t n = m.styles().size();
  return render(
      file, QStringLiteral("Heads-up win rates: %1 games per pair, first seat alternating").arg(s.games),
      rules(s.playTo, s.breakIn, s.sortDice, s.seed),
      [&](QPainter& p, const Type& type, const QRectF& area) {
        const QFont labelFont = type.font(0.85);
        const QFontMetricsF labelMetrics(labelFont);
        double widest = 0;
        for (ComputerStyle style : m.styles())
          widest = std::max(widest, labelMetrics.horizontalAdvance(qs(styleName(style))));
        // Room on the left for the axis title and the row names, on the right
        // for the colour scale; the whole centred across the picture.
        const double labels = 2.2 * type.unit + widest + type.unit;
        const double scaleRoom = 7.5 * type.unit;
        // The 4.4 units above the grid hold the word Opponent and, under it, the column names.
        const double top = area.top() + 4.4 * type.unit;
        const double bottom = area.bottom() - 2 * type.unit;
        // Cells are square, so the tighter direction decides. With 8 styles at 1200 by 640 the
        // height allows 457.6 / 8 = 57.2 pixels, less than the width does for names of ordinary
        // length.
        const double cell = std::min((area.width() - labels - scaleRoom) / static_cast<double>(n),
                                     (bottom - top) / static_cast<double>(n));
        const double left = area.left() + labels +
                            std::max(0.0, (area.width() - labels - scaleRoom - cell * static_cast<double>(n)) / 2);
        const QRectF grid(left, top, cell * static_cast<double>(n), cell * static_cast<double>(n));
        // Column names shrink to their cells.
        QFont columnFont = labelFont;
        // Rows keep the full size because their margin was measured to fit. For a 14 pixel font, a
        // widest name of 80 and cells of 57.2, the columns get 14 * 52.6 / 80, cut to 9 pixels.
        if (widest > cell * 0.92) {
          columnFont.setPixelSize(std::max(8, static_cast<int>(labelFont.pixelSize() * cell * 0.92 / widest)));
        }

        drawText(p, QRectF(grid.left(), area.top(), grid.width(), 1.8 * type.unit), Qt::AlignCenter,
                 QStringLiteral("Opponent"), type.font(0.95, true), kInk);
        p.save();
        p.translate(grid.left() - labels + 0.8 * type.unit, grid.center().y());
        p.rotate(-90);
        drawText(p, QRectF(-grid.height() / 2, -type.unit, grid.height(), 2 * type.unit), Qt::AlignCenter,
                 QStringLiteral("Style (row) winning against the opponent"), type.font(0.95, true), kInk);
        p.restore();

        // Text grows with the cell between fixed limits: a 57.2 pixel cell at unit 16 gives a
        // scale of about 0.85 here and 0.64 for the interval.
        const QFont valueFont = type.font(std::clamp(cell / type.unit / 4.2, 0.6, 1.1), true);
        const QFont spanFont = type.font(std::clamp(cell / type.unit / 5.6, 0.5, 0.85));
        for (size_t r = 0; r < n; ++r) {
          const QString name = qs(styleName(m.styles()[r]));
          drawText(p, QRectF(grid.left() + cell * static_cast<double>(r), top - 2.2 * type.unit, cell, 1.8 * type.unit),
                   Qt::AlignCenter, name, columnFont, kInk);
          drawText(p,
                   QRectF(grid.left() - widest - type.unit, grid.top() + cell * static_cast<double>(r),
                          widest + 0.6 * type.unit, cell),
                   Qt::AlignRight | Qt::AlignVCenter, name, labelFont, kInk);
          for (size_t c = 0; c < n; ++c) {
            const QRectF box(grid.left() + cell * static_cast<double>(c), grid.top() + cell * static_cast<double>(r),
                             cell, cell);
            // A style is not rated against itself, so the diagonal is greyed and winRate() is not
            // asked for it.
            if (r == c) {
              p.fillRect(box, QColor(0xEE, 0xEE, 0xEE));
              drawText(p, box, Qt::AlignCenter, QStringLiteral("–"), valueFont, kMuted);
              continue;
            }
            const Estimate rate = m.winRate(r, c);
            const QColor colour = heat(rate.value);
            p.fillRect(box, colour);
            // White text goes on the strong ends of the scale and dark text on the pale middle:
            // the full blue has a lightness of about 0.40, the even colour about 0.97.
            const QColor text = colour.lightnessF() < 0.55 ? QColor(Qt::white) : kInk;
            // Cutting 22% off the bottom centres the rate at 39% of the cell's height; cutting 38%
            // off the top centres the interval at 69%, so the two lines sit one above the other.
            drawText(p, box.adjusted(0, 0, 0, -cell * 0.22), Qt::AlignCenter, number(100 * rate.value, 1) + "%",
                     valueFont, text);
            drawText(p, box.adjusted(0, cell * 0.38, 0, 0), Qt::AlignCenter,
                     number(100 * rate.low, 1) + QStringLiteral("–") + number(100 * rate.high, 1), spanFont, text);
          }
        }
        // The separators come after the cells, whose fills would otherwise cover them.
        p.setPen(QPen(Qt::white, std::max(1.0, type.unit / 8)));
        for (size_t i = 1; i < n; ++i) {
          const double at = cell * static_cast<double>(i);
          p.drawLine(QPointF(grid.left() + at, grid.top()), QPointF(grid.left() + at, grid.bottom()));
          p.drawLine(QPointF(grid.left(), grid.top() + at), QPointF(grid.right(), grid.top() + at));
        }

        // The colour scale with its title.
        const QRectF scale(grid.right() + 2 * type.unit, grid.top(), 1.2 * type.unit, grid.height());
        // A hundred strips from the bottom up, coloured by the rate at their middle with the same
        // heat() as the cells. The extra half pixel overlaps the strip below and closes the seams
        // that antialiasing would show.
        for (int i = 0; i < 100; ++i) {
          const double y0 = scale.bottom() - scale.height() * i / 100.0;
          p.fillRect(QRectF(scale.left(), y0 - scale.height() / 100.0, scale.width(), scale.height() / 100.0 + 0.5),
                     heat((i + 0.5) / 100.0));
        }
        p.setPen(QPen(kAxis, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(scale);
        for (int v = 0; v <= 100; v += 25) {
          const double y = scale.bottom() - scale.height() * v / 100.0;
          p.drawLine(QPointF(scale.right(), y), QPointF(scale.right() + 0.4 * type.unit, y));
          drawText(p, QRectF(scale.right() + 0.6 * type.unit, y - type.unit, 4 * type.unit, 2 * type.unit),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(v) + "%", type.font(0.75), kMuted);
        }
        drawText(p, QRectF(scale.left() - 2 * type.unit, scale.top() - 2.2 * type.unit, 7 * type.unit, 1.8 * type.unit),
                 Qt::AlignCenter, QStringLiteral("Wins"), type.font(0.8, true), kInk);
        // Fits in the two units kept free below the grid when bottom was set.
        drawText(p, QRectF(grid.left(), grid.bottom() + 0.2 * type.unit, grid.width(), 1.4 * type.unit),
                 Qt::AlignCenter, QStringLiteral("Cells: the row's outright win rate and its 95% interval"),
                 type.font(0.75), kMuted);
      },
      error);
}

}  // namespace tp::lab
