#pragma once
// The high score file: 20 lines, each ended by CR LF, the ten single-turn
// entries and then the ten margin entries, each "name¤score". Anything after
// the twentieth line is ignored; lone CR and LF line ends are read as line ends.

#include <array>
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
// The default entries, the ten single-turn ones and then the ten margins.
std::array<std::string, 2 * kListLength> defaultEntries();

// Writes the text over the file from its first byte. The file is not
// shortened: bytes of an older, longer content stay after the new text.
// The write goes through a temporary file, so a crash loses nothing.
// Returns 0, or the errno of a write that failed (the file is then as it was).
int SaveHighScores(const std::string& p_scores, const std::string& g_high_score_path);

// Writes the default lists as the whole file: a new file renamed over the old
// one (a link is followed, as every write does), so that a crash at any moment
// leaves either the old lists or the defaults. Returns 0 or the errno.
int ResetHighScores(const std::string& g_high_score_path);

// The file's first maxLines lines, split at line ends: CR LF, LF or a lone CR.
std::vector<std::string> highScoreLines(const std::string& text,
                                        std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// "Quill" and "1500" of "Quill¤1500"; raises for an entry without "¤".
std::string entryName(const std::string& entry);
std::string entryScoreText(const std::string& entry);

// Whether a line of the file is an entry: a name, "¤", and a score that is a
// whole number fitting a score.
bool readableEntry(const std::string& line);

// An entry as the lists in memory hold it: its name storable (storableName).
std::string storableEntry(const std::string& entry);

// The twenty entries of a high score file's text, as the file holds them. A
// line that is missing or not an entry takes the default entry of its place; a
// list that had to take one is put back in order, best first.
struct ReadHighScores {
  std::array<std::string, 2 * kListLength> entries;
  int unreadLines = 0;
};
ReadHighScores readHighScoreText(const std::string& text);

// A name as it may be stored: carriage returns and line feeds removed, then every
// "¤" (also one that a removal brings together), then cut to kMaxNameLength.
std::string storableName(const std::string& name);

}  // namespace tp
