/*
 * Keeps win, loss and tie counts for each unordered pair of styles in one flat array and renders
 * them as text, JSON or CSV. Results enter through add by pair number, and merge sums two such
 * tables position by position. Readers ask by row and column instead; tally turns the two style
 * indexes into a pair number and says which side the row is. The three writers go through those
 * public readers, so they share one view of the counts.
 */
#include "tools/lab/matrix.h"

#include "tools/lab/format.h"

namespace tp::lab {

// tallies_ is sized from styles_, so styles_ must stay declared first in the class. With no styles
// or one, pairCount is 0 and the array is empty.
Matrix::Matrix(std::vector<ComputerStyle> styles) : styles_(std::move(styles)), tallies_(pairCount()) {}

// Inverse of the numbering in tally; the two must change together. With 4 styles, p = 4 skips the
// 3 pairs of style 0, leaving 1, which falls within the 2 pairs of style 1 and gives {1, 3}. A
// number past the last pair gives {0, 0}.
std::pair<size_t, size_t> Matrix::pair(size_t p) const {
  for (size_t a = 0; a < styles_.size(); ++a) {
    const size_t row = styles_.size() - 1 - a;  // pairs of a with every later style
    if (p < row) return {a, a + 1 + p};
    p -= row;
  }
  return {0, 0};
}

// The caller must pass p below pairCount, as the index is not checked.
void Matrix::add(size_t p, const GameRecord& game, bool aFirst) {
  Tally& t = tallies_[p];
  ++t.games;
  if (game.tied) {
    // winner is a seat, not a style. If a sat second (aFirst false) and seat 1 won, both sides are
    // false and a gets the win.
    ++t.ties;
  } else if ((game.winner == 0) == aFirst) {
    ++t.winsA;
  } else {
    ++t.winsB;
  }
}

// Only counts are added, so the order of merging does not matter. Styles are not compared: pair p
// must mean the same two styles in both tables, and pairs beyond the shorter table are left out.
void Matrix::merge(const Matrix& other) {
  for (size_t p = 0; p < tallies_.size() && p < other.tallies_.size(); ++p) {
    tallies_[p].games += other.tallies_[p].games;
    tallies_[p].winsA += other.tallies_[p].winsA;
    tallies_[p].winsB += other.tallies_[p].winsB;
    tallies_[p].ties += other.tallies_[p].ties;
  }
}

// Needs row and column to differ, since b - a - 1 would wrap on the diagonal; games, wins and ties
// return 0 before calling it. With 4 styles, (3, 1) becomes a = 1, b = 3, rowIsA false, and the
// index is 3 + 1 = 4.
const Matrix::Tally& Matrix::tally(size_t row, size_t column, bool& rowIsA) const {
  rowIsA = row < column;
  const size_t a = rowIsA ? row : column;
  const size_t b = rowIsA ? column : row;
  // Pairs of styles before a, then a's own pairs up to b.
  size_t p = 0;
  for (size_t i = 0; i < a; ++i) p += styles_.size() - 1 - i;
  return tallies_[p + (b - a - 1)];
}

int64_t Matrix::games(size_t row, size_t column) const {
  if (row == column) return 0;
  bool rowIsA = false;
  return tally(row, column, rowIsA).games;
}

int64_t Matrix::wins(size_t row, size_t column) const {
  if (row == column) return 0;
  bool rowIsA = false;
  const Tally& t = tally(row, column, rowIsA);
  return rowIsA ? t.winsA : t.winsB;
}

int64_t Matrix::ties(size_t row, size_t column) const {
  if (row == column) return 0;
  bool rowIsA = false;
  return tally(row, column, rowIsA).ties;
}

// Each pair is stored once, so no game is counted twice, as it would be by summing games over all
// rows and columns.
int64_t Matrix::totalGames() const {
  int64_t all = 0;
  for (const Tally& t : tallies_) all += t.games;
  return all;
}

// Ties count as games but not as wins, so the two directions of a pair need not add up to 1: 5
// wins, 4 losses and a tie give 0.5 and 0.4.
Estimate Matrix::winRate(size_t row, size_t column) const { return proportion(wins(row, column), games(row, column)); }

// Pools the counts before dividing, so a pair with more games weighs more. The diagonal adds 0 to
// both sums.
Estimate Matrix::overallWinRate(size_t row) const {
  int64_t won = 0;
  int64_t played = 0;
  for (size_t column = 0; column < styles_.size(); ++column) {
    won += wins(row, column);
    played += games(row, column);
  }
  return proportion(won, played);
}

std::string matrixText(const LabSettings& s, const Matrix& m) {
  const size_t n = m.styles().size();
  std::string out;
  append(out, "Heads-up: {} games per pair, first seat alternating  (target {}, break-in {}, sort {}, seed {})\n",
         s.games, s.playTo, s.breakIn, s.sortDice ? "on" : "off", s.seed);
  append(out, "Outright win rate of the row against the column:\n");
  append(out, "{:<9}", "");
  for (size_t c = 0; c < n; ++c) append(out, " {:>9}", styleName(m.styles()[c]).c_str());
  append(out, "  {:>9}\n", "Overall");
  for (size_t r = 0; r < n; ++r) {
    append(out, "{:<9}", styleName(m.styles()[r]).c_str());
    for (size_t c = 0; c < n; ++c) {
      if (r == c) {
        append(out, " {:>9}", "-");
      } else {
        // Eight digits' width plus the percent sign fill the same nine columns as the headings.
        append(out, " {:8.1f}%", 100 * m.winRate(r, c).value);
      }
    }
    append(out, "  {:8.1f}%\n", 100 * m.overallWinRate(r).value);
  }
  append(out, "Pairs (95% intervals of the first style's win rate):\n");
  for (size_t p = 0; p < m.pairCount(); ++p) {
    const auto [a, b] = m.pair(p);
    const Estimate rate = m.winRate(a, b);
    const Estimate ties = proportion(m.ties(a, b), m.games(a, b));
    append(out, "  {:<9} vs {:<9} {:5.1f}%  ({:5.1f}% - {:5.1f}%)   ties {:.2f}%\n", styleName(m.styles()[a]).c_str(),
           styleName(m.styles()[b]).c_str(), 100 * rate.value, 100 * rate.low, 100 * rate.high, 100 * ties.value);
  }
  return out;
}

std::string matrixJson(const LabSettings& s, const Matrix& m) {
  const size_t n = m.styles().size();
  std::string out;
  // Doubled braces are the format string's escape for a single literal brace.
  append(out, "{{\"matrix\":{{\"games_per_pair\":{},\"target\":{},\"breakin\":{},\"sort\":{},\"seed\":{},\"styles\":[",
         s.games, s.playTo, s.breakIn, s.sortDice ? "true" : "false", s.seed);
  for (size_t i = 0; i < n; ++i) append(out, "{}\"{}\"", i ? "," : "", styleName(m.styles()[i]).c_str());
  out += "],\"pairs\":[";
  bool first = true;
  for (size_t r = 0; r < n; ++r) {
    for (size_t c = 0; c < n; ++c) {
      // The diagonal is skipped, and every pair appears twice, once from each side; losses are
      // therefore the wins read with the indexes swapped.
      if (r == c) continue;
      const Estimate rate = m.winRate(r, c);
      append(out,
             "{}{{\"style\":\"{}\",\"opponent\":\"{}\",\"games\":{},\"wins\":{},\"losses\":{},\"ties\":{},"
             "\"win_rate\":{},\"ci_low\":{},\"ci_high\":{}}}",
             first ? "" : ",", styleName(m.styles()[r]).c_str(), styleName(m.styles()[c]).c_str(),
             static_cast<long long>(m.games(r, c)), static_cast<long long>(m.wins(r, c)),
             static_cast<long long>(m.wins(c, r)), static_cast<long long>(m.ties(r, c)), rate.value, rate.low,
             rate.high);
      first = false;
    }
  }
  out += "],\"overall\":[";
  for (size_t r = 0; r < n; ++r) {
    const Estimate rate = m.overallWinRate(r);
    append(out, "{}{{\"style\":\"{}\",\"win_rate\":{},\"ci_low\":{},\"ci_high\":{}}}", r ? "," : "",
           styleName(m.styles()[r]).c_str(), rate.value, rate.low, rate.high);
  }
  // Appended without formatting, so these braces are not doubled: they close the matrix object and
  // the outer one.
  out += "]}}\n";
  return out;
}

// One line per ordered pair, in the column order of the header. Rates are fractions here, not
// percentages as in the text table.
std::string matrixCsv(const Matrix& m) {
  const size_t n = m.styles().size();
  std::string out = "style,opponent,games,wins,losses,ties,win_rate,ci_low,ci_high\n";
  for (size_t r = 0; r < n; ++r) {
    for (size_t c = 0; c < n; ++c) {
      if (r == c) continue;
      const Estimate rate = m.winRate(r, c);
      append(out, "{},{},{},{},{},{},{:.6g},{:.6g},{:.6g}\n", styleName(m.styles()[r]).c_str(),
             styleName(m.styles()[c]).c_str(), static_cast<long long>(m.games(r, c)),
             static_cast<long long>(m.wins(r, c)), static_cast<long long>(m.wins(c, r)),
             static_cast<long long>(m.ties(r, c)), rate.value, rate.low, rate.high);
    }
  }
  return out;
}

}  // namespace tp::lab
