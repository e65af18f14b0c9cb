#include "scores/high_scores.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "platform/shown_text.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "settings/setting_keys.h"
#include "settings/text_util.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {

constexpr int kNameWidth = 16;

}  // namespace

HighScores::HighScores(std::string path, const IniInfo& ini, Prompts& prompts)
    : path_(std::move(path)), ini_(ini), prompts_(prompts) {}

void HighScores::PopulateHSListBoxes() {
  std::string tmpstr;
  trapped(
      "frmMain.PopulateHSListBoxes(g_high_score_path,tmpstr)",
      [&] {
        // Only a missing file gets the defaults; one that exists but cannot be read is an error.
        std::error_code ec;
        if (!std::filesystem::exists(path(), ec) && !ec) ResetHighScores(path());
        const auto text = readWholeFile(path());
        if (!text) raise(err::PathFileAccess, "Path/File access error: " + path());
        tmpstr = *text;
        const std::vector<std::string> lines = highScoreLines(tmpstr, 2 * kListLength);
        if (lines.size() < 2 * kListLength) {
          raise(err::SubscriptOutOfRange,
                "The high score file has " + std::to_string(lines.size()) + " lines instead of 20: " + path());
        }
        // Every line is checked now: a damaged one must stop the program here, not
        // end a game in progress when a score is next offered.
        std::array<std::string, 2 * kListLength> entries;
        for (int i = 0; i < 2 * kListLength; ++i) entries[i] = checkedEntry(lines[i], i + 1);
        for (int i = 0; i < kListLength; ++i) {
          lstHSTS[i] = entries[i];
          lstBMoV[i] = entries[kListLength + i];
        }
      },
      path(), tmpstr);
}

void HighScores::WriteHSListsToDisk() {
  trapped("frmMain.WriteHSListsToDisk", [&] {
    std::string text;
    for (const std::string& entry : lstHSTS) text += entry + "\r\n";
    for (const std::string& entry : lstBMoV) text += entry + "\r\n";
    SaveHighScores(text, path());
  });
}

void HighScores::UpdateHSTS(const std::string& pName, int32_t pScore) {
  int32_t i = 0;
  trapped(
      "frmMain.UpdateHSTS(pName,pScore,i)", [&] { offer(HighScoreList::SingleTurn, pName, pScore, i); }, pName, pScore,
      i);
}

void HighScores::UpdateBMoV(const std::string& pName, int32_t pScore) {
  int32_t i = 0;
  trapped(
      "frmMain.UpdateBMoV(pName,pScore,i)", [&] { offer(HighScoreList::Whoopin, pName, pScore, i); }, pName, pScore, i);
}

// i is the place being compared, so that an error report names the entry at fault.
void HighScores::offer(HighScoreList list, const std::string& pName, int32_t pScore, int32_t& i) {
  std::array<std::string, 10>& entries = list == HighScoreList::SingleTurn ? lstHSTS : lstBMoV;
  const char* kind = list == HighScoreList::SingleTurn ? "turn" : "whoop";

  // An equal score does not displace an entry.
  int place = -1;
  for (i = 0; i < kListLength; ++i) {
    if (toWholeNumber(entryScoreText(entries[i])) < pScore) {
      place = i;
      break;
    }
  }
  if (place < 0) return;

  const std::string noHS = ini_.ReadInfoValue(keys::NoHS, "");
  std::string name = pName;
  if (pName.compare(0, 6, "Player") == 0) {
    const std::string title = list == HighScoreList::SingleTurn ? translate("HighScores", "Highest Single Turn Score")
                                                                : translate("HighScores", "Biggest Whoopin'");
    const std::string prompt = withArgs(translate("HighScores",
                                                  "Congratulations!  You just made number %1 on the \"%2\" top ten!  "
                                                  "What's your name?"),
                                        {std::to_string(place + 1), title});
    name = prompts_.inputBox(prompt, translate("HighScores", "Way To Go !!!"), pName).value_or("");
  }
  name = storableName(name);

  bool viewNow = false;
  if (noHS != std::to_string(todayDayNumber()) && windows_) {
    viewNow = windows_->showViewPrompt(name + kEntrySeparator + std::to_string(place + 1) + kEntrySeparator + kind);
  }

  for (int k = kListLength - 1; k > place; --k) entries[k] = entries[k - 1];
  entries[place] = name + kEntrySeparator + std::to_string(pScore);
  WriteHSListsToDisk();
  if (viewNow && windows_) windows_->showHighRollers();
}

std::string Dots(int HowMany) { return HowMany > 0 ? std::string(static_cast<size_t>(HowMany), '.') : ""; }

std::string displayLine(const std::string& entry) {
  const std::string name = entryName(entry);
  return name + Dots(kNameWidth - static_cast<int>(text::characterCount(name))) + entryScoreText(entry);
}

}  // namespace tp
