/*
 * Loads a recorded game, has it checked by replay and turns the result into one printed line and
 * an exit status; a load error goes to standard error, a replay mismatch to `out`.
 */
#include "tools/lab/replay_file.h"

#include "history/game_file.h"

namespace tp::lab {

int replayGameFile(const std::string& file, std::FILE* out) {
  journal::RecordedGame game;
  try {
    game = history::loadGameFile(file);
  } catch (const history::GameFileError& e) {
    std::fprintf(stderr, "tumblepip-sim: %s\n", e.what());
    return 1;
  }
  const std::string problem = history::checkGame(game);
  if (!problem.empty()) {
    std::fprintf(out, "%s does not replay as recorded: %s\n", file.c_str(), problem.c_str());
    return 1;
  }
  std::fprintf(out, "Replayed %s: %zu actions as recorded", file.c_str(), game.actions.size());
  if (game.end) {
    // The winner is a seat index, used for both the player's row and the final score.
    const PlayerRow& winner = game.setup.players[game.end->winner];
    std::fprintf(out, ", %s wins with %d points\n", winner.PlayerName.c_str(),
                 static_cast<int>(game.end->finalScores[game.end->winner]));
  } else {
    std::fprintf(out, " (an abandoned game)\n");
  }
  return 0;
}

}  // namespace tp::lab
