#include "scores/high_score_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "diagnostics/bounded_text.h"
#include "diagnostics/trap.h"
#include "game/game_state.h"
#include "platform/file_io.h"
#include "settings/stored_list.h"
#include "settings/text_util.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {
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

void SaveHighScores(const std::string& p_scores, const std::string& g_high_score_path) {
  trapped(
      "Module1.SaveHighScores(p_scores,g_high_score_path)",
      [&] {
        std::string bytes = p_scores;
        if (auto old = readWholeFile(g_high_score_path); old && old->size() > bytes.size()) {
          bytes += old->substr(bytes.size());
        }
        if (const int failure = writeFileAtomically(g_high_score_path, bytes)) {
          raiseSystem(err::PathFileAccess, "Path/File access error: " + g_high_score_path, failure);
        }
      },
      p_scores, g_high_score_path);
}

void ResetHighScores(const std::string& g_high_score_path) {
  trapped("Module1.ResetHighScores", [&] {
    std::error_code ec;
    std::filesystem::remove(g_high_score_path, ec);
    SaveHighScores(defaultHighScoreText(), g_high_score_path);
  });
}

std::vector<std::string> highScoreLines(const std::string& text, size_t maxLines) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() < maxLines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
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

}  // namespace

std::string entryName(const std::string& entry) { return entryFields(entry)[0]; }

std::string entryScoreText(const std::string& entry) { return entryFields(entry)[1]; }

std::string checkedEntry(const std::string& line, int lineNumber) {
  const std::string where =
      " in line " + std::to_string(lineNumber) + " of the high score file: '" + boundedText(line) + "'";
  if (line.find(kEntrySeparator) == std::string::npos) raise(err::SubscriptOutOfRange, "No score" + where);
  const std::string score = entryScoreText(line);
  try {
    (void)toWholeNumber(score);
  } catch (const VbError& e) {
    raise(e.number, standardErrorText(e.number) + where);
  }
  return storableName(entryName(line)) + kEntrySeparator + score;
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
  return std::string(text::firstCharacters(out, kMaxNameLength));
}

}  // namespace tp
