#pragma once
// What a run of games comes to: per seat the outright wins, ties apart; per
// style played the banked points per turn (all turns, and turns of players
// already on the board) and the farkle rate; the game length. Constant
// memory however many games; summaries of parts of a run merge exactly.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "history/estimates.h"
#include "tools/lab/lab.h"

namespace tp::lab {

// Banked points per turn are counted in steps of this many (all scores are
// multiples of 50), the last step holding everything from there up.
inline constexpr int32_t kBankedBinWidth = 50;
inline constexpr size_t kBankedBins = 201;

struct StyleTurns {
  RunningMean points;          // banked points per turn, 0 for a farkle
  RunningMean brokenInPoints;  // the same, turns begun on the board only
  int64_t farkles = 0;
  std::array<int64_t, kBankedBins> bankedCounts{};  // turns by points banked; [0]: farkles
  void add(const TurnRecord& turn);
  void merge(const StyleTurns& other);
  bool operator==(const StyleTurns&) const = default;
};

class Summary {
 public:
  explicit Summary(size_t seats = 0) : wins_(seats, 0) {}

  void addTurn(const TurnRecord& turn);
  void addGame(const GameRecord& game);
  void merge(const Summary& other);

  int64_t games() const { return games_; }
  int64_t ties() const { return ties_; }
  const std::vector<int64_t>& wins() const { return wins_; }
  const RunningMean& turnsPerGame() const { return turnsPerGame_; }
  const std::map<ComputerStyle, StyleTurns>& byStyle() const { return byStyle_; }
  bool operator==(const Summary&) const = default;

 private:
  int64_t games_ = 0;
  int64_t ties_ = 0;
  std::vector<int64_t> wins_;  // outright wins by seat
  RunningMean turnsPerGame_;
  std::map<ComputerStyle, StyleTurns> byStyle_;
};

// The summary as text for a person, as one JSON object, and as a CSV table.
std::string summaryText(const LabSettings& settings, const Summary& summary);
std::string summaryJson(const LabSettings& settings, const Summary& summary);
std::string summaryCsv(const LabSettings& settings, const Summary& summary);

// The result of single turns as text, as one JSON object, and as a CSV table.
std::string turnsText(const TurnSettings& settings, const StyleTurns& turns);
std::string turnsJson(const TurnSettings& settings, const StyleTurns& turns);
std::string turnsCsv(const TurnSettings& settings, const StyleTurns& turns);

}  // namespace tp::lab
