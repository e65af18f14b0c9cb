#pragma once
// A finished (or abandoned) game as a file to keep or share: JSON, laid out
// in docs/game-file.md, with a format name and a version. A game file from
// elsewhere is outside input: it is read within bounds (its size, the number
// of actions, the length of every text, how deep it nests), and anything
// malformed or outside what the game can record is refused with a message
// that says what and where. Whether its actions are what the rules do is
// then for the replay to say (checkGame).
//
//   history::saveGameFile(journal.load(id), path);                   // the history's "Export"
//   journal::RecordedGame game = history::loadGameFile(path);        // GameFileError
//   std::string problem = history::checkGame(game);                  // empty: replays as recorded

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "journal/recorded_game.h"

namespace tp::history {

inline constexpr std::string_view kGameFileFormat = "tumblepip-game";
inline constexpr int kGameFileVersion = 1;
// Far beyond any game played: the longest of thousands of lab games of eight
// players to 10000 had 1 324 actions.
inline constexpr size_t kMaxGameFileBytes = 16 * 1024 * 1024;
inline constexpr size_t kMaxGameFileActions = 100000;

class GameFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game as the text of a game file. GameFileError for a game that is
// still being played or that no game file can hold.
std::string gameFileText(const journal::RecordedGame& game);
// The game a game file's text holds; GameFileError says what is wrong.
journal::RecordedGame readGameFile(std::string_view text);

// Writes the file whole (a temporary file renamed over it) or not at all.
void saveGameFile(const journal::RecordedGame& game, const std::string& path);
// Reads the file, refusing one larger than kMaxGameFileBytes before reading it.
journal::RecordedGame loadGameFile(const std::string& path);

// Replays the game through the rules: empty when every action is what the
// rules do and a finished game ends with its recorded scores and winner;
// else what is not, in English.
std::string checkGame(const journal::RecordedGame& game);

}  // namespace tp::history
