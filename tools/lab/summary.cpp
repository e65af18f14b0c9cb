/*
 * Adds up turns and games into running tallies and writes them as text, JSON or CSV. Turns are
 * filed under the style played, while finished games feed the wins, ties and length, so a complete
 * summary needs both addTurn and addGame. Partial tallies can be merged before the writers run.
 * Those only read the tallies, working out rates and intervals as they go, and all three formats
 * draw on the same estimates and counts. Seats come from the settings, so a writer must be given
 * the settings the summary was made with.
 */
#include "tools/lab/summary.h"

#include <algorithm>

#include "tools/lab/format.h"

namespace tp::lab {

// Every turn enters `points`, farkles included, so points.count() is the number of turns and
// serves below as the base of the farkle rate.
void StyleTurns::add(const TurnRecord& turn) {
  points.add(turn.banked);
  if (turn.brokenIn()) brokenInPoints.add(turn.banked);
  if (turn.farkled) ++farkles;
  // Bins are 50 points wide: 350 banked falls in bin 350 / 50 = 7. The last bin is 200, so 10000
  // and everything above land there instead of past the end of the array.
  ++bankedCounts[std::min(kBankedBins - 1, static_cast<size_t>(turn.banked / kBankedBinWidth))];
}

void StyleTurns::merge(const StyleTurns& other) {
  points.merge(other.points);
  brokenInPoints.merge(other.brokenInPoints);
  farkles += other.farkles;
  for (size_t i = 0; i < kBankedBins; ++i) bankedCounts[i] += other.bankedCounts[i];
}

// The map makes an empty tally on a style's first turn, so a style that never played has no row in
// the output.
void Summary::addTurn(const TurnRecord& turn) { byStyle_[turn.stylePlayed].add(turn); }

void Summary::addGame(const GameRecord& game) {
  ++games_;
  if (game.tied) {
    ++ties_;
  } else {
    // A tied game credits no seat, so the wins of all seats plus the ties equal the games;
    // `winner` is read only when there is no tie and must then be a valid seat index.
    ++wins_[static_cast<size_t>(game.winner)];
  }
  turnsPerGame_.add(game.turns);
}

void Summary::merge(const Summary& other) {
  games_ += other.games_;
  ties_ += other.ties_;
  // Stops at the shorter list and does not grow this one, so both summaries should be built for
  // the same number of seats for all wins to carry over.
  for (size_t i = 0; i < wins_.size() && i < other.wins_.size(); ++i) wins_[i] += other.wins_[i];
  turnsPerGame_.merge(other.turnsPerGame_);
  // A style known only to the other summary gets an empty entry here first, then takes over its
  // figures.
  for (const auto& [style, turns] : other.byStyle_) byStyle_[style].merge(turns);
}

namespace {

// In full: each number as the shortest text that reads back as the same double.
std::string jsonEstimate(const char* name, const Estimate& e, const char* low, const char* high) {
  return fmt::format("\"{}\":{},\"{}\":{},\"{}\":{}", name, e.value, low, e.low, high, e.high);
}

}  // namespace

std::string summaryText(const LabSettings& s, const Summary& summary) {
  std::string out;
  append(out, "Games: {}  (target {}, break-in {}, sort {}, seed {})\n", static_cast<long long>(summary.games()),
         s.playTo, s.breakIn, s.sortDice ? "on" : "off", s.seed);
  append(out, "Outright wins by seat (95% interval):\n");
  for (size_t i = 0; i < s.seats.size(); ++i) {
    // The base is all games, ties included: 45 and 50 wins with 5 ties in 100 games give 45%, 50%
    // and 5%. Indexing wins by the settings' seats needs a summary with at least that many.
    const Estimate rate = proportion(summary.wins()[i], summary.games());
    append(out, "  Seat {}  {:<9} {:7}  {:5.1f}%  ({:5.1f}% - {:5.1f}%)\n", i + 1, styleName(s.seats[i]).c_str(),
           static_cast<long long>(summary.wins()[i]), 100 * rate.value, 100 * rate.low, 100 * rate.high);
  }
  const Estimate ties = proportion(summary.ties(), summary.games());
  append(out, "  Ties              {:7}  {:5.1f}%  ({:5.1f}% - {:5.1f}%)\n", static_cast<long long>(summary.ties()),
         100 * ties.value, 100 * ties.low, 100 * ties.high);
  const Estimate length = summary.turnsPerGame().estimate();
  append(out, "Mean turns per game: {:.2f}  ({:.2f} - {:.2f})\n", length.value, length.low, length.high);
  append(out, "Banked points per turn and farkle rate, by style played (95% intervals):\n");
  append(out, "  {:<9} {:>10}  {:<24} {:<24} {}\n", "Style", "Turns", "All turns", "On the board", "Farkle rate");
  for (const auto& [style, turns] : summary.byStyle()) {
    const Estimate all = turns.points.estimate();
    const Estimate on = turns.brokenInPoints.estimate();
    const Estimate farkles = proportion(turns.farkles, turns.points.count());
    // The estimate and its interval are joined into one string first, so that the column width
    // pads the whole cell and the next column lines up.
    const std::string allText = fmt::format("{:.1f} ({:.1f} - {:.1f})", all.value, all.low, all.high);
    const std::string onText = fmt::format("{:.1f} ({:.1f} - {:.1f})", on.value, on.low, on.high);
    append(out, "  {:<9} {:10}  {:<24} {:<24} {:.1f}% ({:.1f}% - {:.1f}%)\n", styleName(style).c_str(),
           static_cast<long long>(turns.points.count()), allText, onText, 100 * farkles.value, 100 * farkles.low,
           100 * farkles.high);
  }
  return out;
}

std::string summaryJson(const LabSettings& s, const Summary& summary) {
  std::string out;
  append(out, "{{\"summary\":{{\"games\":{},\"target\":{},\"breakin\":{},\"sort\":{},\"seed\":{},\"seats\":[",
         static_cast<long long>(summary.games()), s.playTo, s.breakIn, s.sortDice ? "true" : "false", s.seed);
  for (size_t i = 0; i < s.seats.size(); ++i) {
    append(out, "{}{{\"style\":\"{}\",\"wins\":{},", i ? "," : "", styleName(s.seats[i]).c_str(),
           static_cast<long long>(summary.wins()[i]));
    // The brace closes this seat's object; the comma between seats comes from the start of the
    // next one.
    out += jsonEstimate("win_rate", proportion(summary.wins()[i], summary.games()), "ci_low", "ci_high") + "}";
  }
  append(out, "],\"ties\":{},", static_cast<long long>(summary.ties()));
  out += jsonEstimate("tie_rate", proportion(summary.ties(), summary.games()), "tie_ci_low", "tie_ci_high") + ",";
  out += jsonEstimate("mean_turns_per_game", summary.turnsPerGame().estimate(), "turns_ci_low", "turns_ci_high");
  out += ",\"styles\":[";
  // Iterating a map gives no index, so this flag decides whether a comma goes before the entry.
  bool first = true;
  for (const auto& [style, turns] : summary.byStyle()) {
    append(out, "{}{{\"style\":\"{}\",\"turns\":{},", first ? "" : ",", styleName(style).c_str(),
           static_cast<long long>(turns.points.count()));
    out += jsonEstimate("mean_points_per_turn", turns.points.estimate(), "ci_low", "ci_high") + ",";
    // The count for turns begun on the board is written separately, as its mean rests on fewer
    // turns than the overall one.
    append(out, "\"broken_in_turns\":{},", static_cast<long long>(turns.brokenInPoints.count()));
    out += jsonEstimate("mean_points_per_broken_in_turn", turns.brokenInPoints.estimate(), "broken_in_ci_low",
                        "broken_in_ci_high") +
           ",";
    append(out, "\"farkles\":{},", static_cast<long long>(turns.farkles));
    out += jsonEstimate("farkle_rate", proportion(turns.farkles, turns.points.count()), "farkle_ci_low",
                        "farkle_ci_high") +
           "}";
    first = false;
  }
  // Closes the styles array, the summary object and the outer object, in that order.
  out += "]}}\n";
  return out;
}

std::string turnsText(const TurnSettings& s, const StyleTurns& turns) {
  std::string out;
  append(out, "Single turns: {}  (style {}, score {}, break-in {}, sort {}, seed {})\n",
         static_cast<long long>(turns.points.count()), styleName(s.style).c_str(), s.score, s.breakIn,
         s.sortDice ? "on" : "off", s.seed);
  const Estimate mean = turns.points.estimate();
  // Rates are fractions from 0 to 1; the text multiplies by 100 for percentages, while JSON and
  // CSV keep the fraction.
  const Estimate farkles = proportion(turns.farkles, turns.points.count());
  append(out, "Mean banked points per turn: {:.1f}  ({:.1f} - {:.1f})\n", mean.value, mean.low, mean.high);
  append(out, "Farkle rate: {:.2f}%  ({:.2f}% - {:.2f}%)\n", 100 * farkles.value, 100 * farkles.low,
         100 * farkles.high);
  return out;
}

std::string turnsJson(const TurnSettings& s, const StyleTurns& turns) {
  std::string out;
  append(out,
         "{{\"single_turns\":{{\"style\":\"{}\",\"turns\":{},\"score\":{},\"target\":{},\"breakin\":{},"
         "\"sort\":{},\"seed\":{},",
         styleName(s.style).c_str(), static_cast<long long>(turns.points.count()), s.score, s.playTo, s.breakIn,
         s.sortDice ? "true" : "false", s.seed);
  out += jsonEstimate("mean_points_per_turn", turns.points.estimate(), "ci_low", "ci_high") + ",";
  append(out, "\"farkles\":{},", static_cast<long long>(turns.farkles));
  out +=
      jsonEstimate("farkle_rate", proportion(turns.farkles, turns.points.count()), "farkle_ci_low", "farkle_ci_high") +
      "}}\n";
  return out;
}

namespace {

// A row of the CSV tables: what is measured, of whom, from how many, the estimate and its interval.
void csvRow(std::string& out, const char* measure, const std::string& subject, int64_t n, const Estimate& e) {
  // Six significant digits, not six decimals: 0.123456789 becomes 0.123457. Fields are written
  // without quotes, so a measure or subject must not hold a comma.
  append(out, "{},{},{},{:.6g},{:.6g},{:.6g}\n", measure, subject.c_str(), static_cast<long long>(n), e.value, e.low,
         e.high);
}

// The column order must match the fields csvRow writes, since nothing else ties the two together.
const char* const kCsvHeader = "measure,subject,n,value,ci_low,ci_high\n";

void styleRows(std::string& out, ComputerStyle style, const StyleTurns& turns) {
  const std::string name = styleName(style);
  // `n` is the count behind each estimate: all turns for the first and last rows, only turns begun
  // on the board for the middle one.
  csvRow(out, "points_per_turn", name, turns.points.count(), turns.points.estimate());
  csvRow(out, "points_per_broken_in_turn", name, turns.brokenInPoints.count(), turns.brokenInPoints.estimate());
  csvRow(out, "farkle_rate", name, turns.points.count(), proportion(turns.farkles, turns.points.count()));
}

}  // namespace

std::string summaryCsv(const LabSettings& s, const Summary& summary) {
  std::string out = kCsvHeader;
  for (size_t i = 0; i < s.seats.size(); ++i) {
    // The seat number keeps rows apart when two seats play the same style.
    csvRow(out, "win_rate", "Seat " + std::to_string(i + 1) + " " + styleName(s.seats[i]), summary.games(),
           proportion(summary.wins()[i], summary.games()));
  }
  csvRow(out, "tie_rate", "all", summary.games(), proportion(summary.ties(), summary.games()));
  csvRow(out, "turns_per_game", "all", summary.games(), summary.turnsPerGame().estimate());
  for (const auto& [style, turns] : summary.byStyle()) styleRows(out, style, turns);
  return out;
}

std::string turnsCsv(const TurnSettings& s, const StyleTurns& turns) {
  std::string out = kCsvHeader;
  // The same three rows as a style gets in the summary's table, so both tables can be read alike.
  styleRows(out, s.style, turns);
  return out;
}

}  // namespace tp::lab
