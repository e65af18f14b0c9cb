#pragma once
// The high score file: 20 lines, each ended by CR LF, the ten single-turn
// entries and then the ten margin entries, each "name¤score". Anything after
// the twentieth line is ignored.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "settings/setting_keys.h"

namespace tp {

inline constexpr const char* kEntrySeparator = keys::kListSeparator;
inline constexpr int kListLength = 10;

// The default lists as the file holds them.
std::string defaultHighScoreText();

// Writes the text over the file from its first byte. The file is not
// shortened: bytes of an older, longer content stay after the new text.
// The write goes through a temporary file, so a crash loses nothing.
void SaveHighScores(const std::string& p_scores, const std::string& g_high_score_path);

// Deletes the file if it exists and writes the default lists.
void ResetHighScores(const std::string& g_high_score_path);

// The file's first maxLines lines (split at line ends; a CR before LF is dropped).
std::vector<std::string> highScoreLines(const std::string& text,
                                        std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// "Quill" and "1500" of "Quill¤1500"; raises for an entry without "¤".
std::string entryName(const std::string& entry);
std::string entryScoreText(const std::string& entry);

// Line `lineNumber` (1 to 20) of the file as the lists may hold it: its score
// must be a whole number that fits a score, else the line is an error now
// rather than when a score is next offered; its name is cut to the longest
// name the name boxes take.
std::string checkedEntry(const std::string& line, int lineNumber);

// A name as it may be stored: carriage returns and line feeds removed, then every
// "¤" (also one that a removal brings together), then cut to kMaxNameLength.
std::string storableName(const std::string& name);

}  // namespace tp
