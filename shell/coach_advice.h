#pragma once
// What the coach says about the current turn, as plain text: every way to set
// dice aside from the roll with what it is worth and the chance that the next
// roll farkles, the best marked, and whether to bank or roll. The numbers are
// the solvers'; this only words them.
//   - Two players: each choice's exact chance to win beside its worth in
//     points (the average turn score when playing on for points); the choice
//     that wins most often is marked, and the player's chance to win now is
//     shown. Passing at once is a choice when the rules offer it.
//   - Three or more players: the worth in points, and the chance to win now
//     as an estimate from simulated games (players/rest_of_game.h).
//   - In the last round the worth is the chance to beat the leader.

#include <string>
#include <vector>

namespace tp {

class Game;

struct CoachRow {
  std::string keep;    // the dice set aside, "1 5"; "nothing more" to stop taking
  std::string then;    // "bank", "roll 4", "roll all six"
  std::string worth;   // "399.8" points, or "31.2%" in the last round
  std::string win;     // the chance to win, "45.7%"; empty where it is not known exactly
  std::string farkle;  // chance the next roll scores nothing, "7.7%"
  bool best = false;
};

struct CoachAdvice {
  std::string heading;  // what the worth means
  std::string note;     // the situation, or why there is nothing to advise
  std::string chance;   // the player's chance to win now, exact or estimated
  std::vector<CoachRow> rows;
  std::string verdict;  // the best choice in words, with bank against roll
};

// For a person's turn in progress; a note alone otherwise. Never changes the game.
CoachAdvice adviseOn(Game& game);

}  // namespace tp
