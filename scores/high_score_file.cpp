/*
 * Turns the text of the high score file into entries and writes such text back. readHighScoreText
 * splits the text into lines, checks them with readableEntry and fills gaps from the built-in
 * defaults, so it returns twenty entries even for empty text. The two writers differ in how they
 * treat old content: SaveHighScores carries over what lies beyond the new text, ResetHighScores
 * drops it. storableName keeps line breaks and separators out of names, since either would break
 * the line format.
 */
#include "scores/high_score_file.h"

#include <algorithm>

#include "diagnostics/bounded_text.h"
#include "diagnostics/trap.h"
#include "game/game_state.h"
#include "platform/file_io.h"
#include "settings/stored_list.h"
#include "settings/text_util.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {
// A bar stands for a line end. Each literal stops after the separator's bytes because a hex escape
// takes in all hex digits that follow it, so the score would otherwise be read as part of the
// escape.
constexpr const char* kDefaults =
    "Quill\xC2\xA4"
    "1500|Tansy\xC2\xA4"
    "1450|Corvo\xC2\xA4"
    "1400|Juniper\xC2\xA4"
    "1350|"
    "Pell\xC2\xA4"
    "1300|Wren\xC2\xA4"
    "1250|Fennick\xC2\xA4"
    "1200|Odalie\xC2\xA4"
    "1150|"
    "Sorrel\xC2\xA4"
    "1100|Thistle\xC2\xA4"
    "1050|"
    "Tansy\xC2\xA4"
    "1500|Quill\xC2\xA4"
    "1450|Corvo\xC2\xA4"
    "1400|Thistle\xC2\xA4"
    "1350|"
    "Sorrel\xC2\xA4"
    "1300|Odalie\xC2\xA4"
    "1250|Fennick\xC2\xA4"
    "1200|Wren\xC2\xA4"
    "1150|"
    "Pell\xC2\xA4"
    "1100|Juniper\xC2\xA4"
    "1050|";
}  // namespace

std::string defaultHighScoreText() {
  std::string text;
  for (const char* c = kDefaults; *c; ++c) {
    if (*c == '|')
      text += "\r\n";
    else
      text += *c;
  }
  return text;
}

std::array<std::string, 2 * kListLength> defaultEntries() {
  const std::vector<std::string> lines = highScoreLines(defaultHighScoreText());
  std::array<std::string, 2 * kListLength> entries;
  // copy_n checks no bounds, so the default text must keep at least twenty lines.
  std::copy_n(lines.begin(), entries.size(), entries.begin());
  return entries;
}

int SaveHighScores(const std::string& p_scores, const std::string& g_high_score_path) {
  return trapped(
      "Module1.SaveHighScores(p_scores,g_high_score_path)",
      [&] {
        std::string bytes = p_scores;
        // If the old file has 400 bytes and the new text 380, the old file's last 20 bytes are
        // appended. An old file that cannot be read adds nothing.
        if (auto old = readWholeFile(g_high_score_path); old && old->size() > bytes.size()) {
          bytes += old->substr(bytes.size());
        }
        return writeFileAtomically(g_high_score_path, bytes);
      },
      p_scores, g_high_score_path);
}

int ResetHighScores(const std::string& g_high_score_path) {
  return trapped("Module1.ResetHighScores",
                 [&] { return writeFileAtomically(g_high_score_path, defaultHighScoreText()); });
}

std::vector<std::string> highScoreLines(const std::string& text, size_t maxLines) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() < maxLines) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // CR LF is skipped as one line end, or it would yield an extra empty line. Two line ends in a
    // row do yield an empty line, which keeps the later lines at their places.
    const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
  return lines;
}

namespace {

// The name and the score of an entry, and whatever more fields follow.
std::vector<std::string> entryFields(const std::string& entry) {
  std::vector<std::string> fields = splitList(entry);
  if (fields.size() < 2) raise(err::SubscriptOutOfRange, "No score in the entry '" + boundedText(entry) + "'");
  return fields;
}

int32_t scoreOf(const std::string& entry) { return toWholeNumber(entryScoreText(entry)); }

}  // namespace

std::string entryName(const std::string& entry) { return entryFields(entry)[0]; }

std::string entryScoreText(const std::string& entry) { return entryFields(entry)[1]; }

bool readableEntry(const std::string& line) {
  // Tested first because the next line takes the second field without checking that there is one.
  if (line.find(kEntrySeparator) == std::string::npos) return false;
  return wholeNumberOf(splitList(line)[1]).has_value();
}

std::string storableEntry(const std::string& entry) {
  // Fields after the score are dropped here.
  return storableName(entryName(entry)) + kEntrySeparator + entryScoreText(entry);
}

ReadHighScores readHighScoreText(const std::string& text) {
  const std::vector<std::string> lines = highScoreLines(text, 2 * kListLength);
  const std::array<std::string, 2 * kListLength> defaults = defaultEntries();
  ReadHighScores read;
  bool replaced[2] = {false, false};
  for (size_t i = 0; i < read.entries.size(); ++i) {
    if (i < lines.size() && readableEntry(lines[i])) {
      read.entries[i] = lines[i];
      continue;
    }
    ++read.unreadLines;
    // Places 0 to 9 give list 0, places 10 to 19 give list 1.
    replaced[i / kListLength] = true;
    read.entries[i] = defaults[i];
  }
  // A default entry taken in the middle of a list would stand out of order.
  for (int list = 0; list < 2; ++list) {
    if (!replaced[list]) continue;
    const auto first = read.entries.begin() + list * kListLength;
    // Stable, so entries with equal scores keep the order they had.
    std::stable_sort(first, first + kListLength,
                     [](const std::string& a, const std::string& b) { return scoreOf(a) > scoreOf(b); });
  }
  return read;
}
std::string storableName(const std::string& name) {
  // Line breaks go first, and a separator is dropped as soon as the bytes kept
  // end in one, so no removal can leave a new separator behind ("C2 0D A4").
  constexpr std::string_view separator = kEntrySeparator;
  std::string out;
  for (char c : name) {
    if (c == '\r' || c == '\n') continue;
    out += c;
    if (out.ends_with(separator)) out.resize(out.size() - separator.size());
  }
  // Cut last, so that removed bytes do not use up the length.
  return std::string(text::firstCharacters(out, kMaxNameLength));
}

}  // namespace tp
