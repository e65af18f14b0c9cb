// The high score file: any file loads, never with an error report: a damaged
// one is kept aside byte for byte, its readable entries stay, and the file it
// leaves reads whole. Loaded lists are written and read back the same, and an
// offered score keeps each list ten entries long and in order.
// Input: the file, NUL, a name, NUL, a score.

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/file_io.h"
#include "platform/prompts.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/value_conversion.h"

namespace {

// The name box answers with the name it was given.
class AnsweringPrompts final : public tp::Prompts {
 public:
  tp::MsgResult messageBox(std::string_view, tp::MsgButtons, tp::MsgIcon, std::string_view) override {
    return tp::MsgResult::Ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view preset) override {
    return std::string(preset);
  }
  std::optional<std::string> openFile(std::string_view, std::string_view) override { return std::nullopt; }
};

bool descending(const std::array<std::string, 10>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (tp::toWholeNumber(tp::entryScoreText(list[i - 1])) < tp::toWholeNumber(tp::entryScoreText(list[i])))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tp::fuzz::refuseInsteadOfEnding();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const auto in = fuzz::parts(data, size, 3);
  const std::string folder = fuzz::scratchFolder() + "/scores";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/highscores.dat";
  fuzz::writeFile(path, in[0]);
  GameState state;
  const GameSettings settings(folder + "/Tumblepip.ini", folder, folder + "/", state);
  AnsweringPrompts prompts;

  HighScores scores(path, settings, prompts);
  try {
    scores.PopulateHSListBoxes();
  } catch (const fuzz::Refused&) {
    FUZZ_CHECK(false);  // a damaged file is no fault of the program
  }
  for (const auto* list : {&scores.lstHSTS, &scores.lstBMoV}) {
    for (const std::string& entry : *list) {
      FUZZ_CHECK(storableName(entryName(entry)) == entryName(entry));
      (void)toWholeNumber(entryScoreText(entry));  // loaded means every score reads
    }
  }
  // Every entry of the file's twenty lines stays (cut to a storable name), whatever else was damaged.
  const std::vector<std::string> lines = highScoreLines(std::string(in[0]), 20);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!readableEntry(lines[i])) continue;
    const auto& list = i < 10 ? scores.lstHSTS : scores.lstBMoV;
    FUZZ_CHECK(std::find(list.begin(), list.end(), storableEntry(lines[i])) != list.end());
  }
  // A damaged file was kept aside as it was, and what it left reads whole.
  if (readHighScoreText(std::string(in[0])).unreadLines > 0) {
    FUZZ_CHECK(readWholeFile(damagedCopyName(path, std::time(nullptr))) == std::string(in[0]));
    FUZZ_CHECK(readHighScoreText(*readWholeFile(path)).unreadLines == 0);
  }

  // Written and read back: the same twenty entries.
  scores.WriteHSListsToDisk();
  HighScores reread(path, settings, prompts);
  reread.PopulateHSListBoxes();
  FUZZ_CHECK(reread.lstHSTS == scores.lstHSTS);
  FUZZ_CHECK(reread.lstBMoV == scores.lstBMoV);

  // An offer keeps ten entries, in order when they were in order.
  const int32_t score = [&] {
    try {
      return toWholeNumber(in[2]);
    } catch (const VbError&) {
      return int32_t{1000};
    }
  }();
  const bool sorted = descending(scores.lstHSTS);
  const auto before = scores.lstHSTS;
  scores.UpdateHSTS(std::string(in[1]), score);
  FUZZ_CHECK(scores.lstHSTS.size() == 10);
  if (sorted) FUZZ_CHECK(descending(scores.lstHSTS));
  const size_t kept = static_cast<size_t>(std::count_if(before.begin(), before.end(), [&](const std::string& e) {
    return std::find(scores.lstHSTS.begin(), scores.lstHSTS.end(), e) != scores.lstHSTS.end();
  }));
  FUZZ_CHECK(kept >= 9);
  return 0;
}
