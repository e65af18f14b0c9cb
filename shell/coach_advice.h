#pragma once
// What the coach says about the current turn, as plain text: every way to set
// dice aside from the roll with what it is worth and the chance that the next
// roll farkles, the best marked, and whether to bank or roll. The numbers are
// the turn solver's; this only words them. In the last round the worth is the
// chance to beat the leader instead of the average turn score.

#include <string>
#include <vector>

namespace tp {

class Game;

struct CoachRow {
  std::string keep;    // the dice set aside, "1 5"; "nothing more" to stop taking
  std::string then;    // "bank", "roll 4", "roll all six"
  std::string worth;   // "399.8" points, or "31.2%" in the last round
  std::string farkle;  // chance the next roll scores nothing, "7.7%"
  bool best = false;
};

struct CoachAdvice {
  std::string heading;  // what the worth means
  std::string note;     // the situation, or why there is nothing to advise
  std::vector<CoachRow> rows;
  std::string verdict;  // the best choice in words, with bank against roll
};

// For a person's turn in progress; a note alone otherwise. Never changes the game.
CoachAdvice adviseOn(Game& game);

}  // namespace tp
