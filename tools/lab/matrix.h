#pragma once
// Head-to-head: every pair of styles plays heads-up, the first seat going to
// each in turn, and the matrix counts who beat whom. Game k of every pair
// starts from the same seed (gameSeed of the run's seed and k), so each pair
// meets the same dice, which sharpens the comparison between rows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "history/estimates.h"
#include "tools/lab/lab.h"

namespace tp::lab {

class Matrix {
 public:
  explicit Matrix(std::vector<ComputerStyle> styles = {});

  const std::vector<ComputerStyle>& styles() const { return styles_; }
  size_t pairCount() const { return styles_.size() * (styles_.size() - 1) / 2; }
  // The styles of pair p, in the order the pairs are played.
  std::pair<size_t, size_t> pair(size_t p) const;

  // Game of pair p (row a, column b) is over; `aFirst`: a sat in the first seat.
  void add(size_t p, const GameRecord& game, bool aFirst);
  void merge(const Matrix& other);

  int64_t totalGames() const;
  int64_t games(size_t row, size_t column) const;
  int64_t wins(size_t row, size_t column) const;  // outright wins of row over column
  int64_t ties(size_t row, size_t column) const;
  Estimate winRate(size_t row, size_t column) const;
  // The row's outright wins over all its games.
  Estimate overallWinRate(size_t row) const;
  bool operator==(const Matrix&) const = default;

 private:
  struct Tally {
    int64_t games = 0;
    int64_t winsA = 0;
    int64_t winsB = 0;
    int64_t ties = 0;
    bool operator==(const Tally&) const = default;
  };
  const Tally& tally(size_t row, size_t column, bool& rowIsA) const;

  std::vector<ComputerStyle> styles_;
  std::vector<Tally> tallies_;  // by pair
};

std::string matrixText(const LabSettings& settings, const Matrix& matrix);
std::string matrixJson(const LabSettings& settings, const Matrix& matrix);
std::string matrixCsv(const Matrix& matrix);

}  // namespace tp::lab
