// The high score file: any file either loads or is refused with an error report;
// loaded lists are written and read back the same, and an offered score keeps
// each list ten entries long and in order. Input: the file, NUL, a name, NUL, a score.

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "platform/prompts.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/ini_info.h"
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
  std::optional<std::string> openFile(std::string_view) override { return std::nullopt; }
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
  const std::string path = fuzz::scratchFolder() + "/highscores.dat";
  std::filesystem::remove(path);
  fuzz::writeFile(path, in[0]);
  const IniInfo ini(fuzz::scratchFolder() + "/Tumblepip.ini");
  AnsweringPrompts prompts;

  HighScores scores(path, ini, prompts);
  try {
    scores.PopulateHSListBoxes();
  } catch (const fuzz::Refused&) {
    return 0;  // a damaged file is reported at once
  }
  for (const auto* list : {&scores.lstHSTS, &scores.lstBMoV}) {
    for (const std::string& entry : *list) {
      FUZZ_CHECK(storableName(entryName(entry)) == entryName(entry));
      (void)toWholeNumber(entryScoreText(entry));  // loaded means every score reads
    }
  }

  // Written and read back: the same twenty entries.
  scores.WriteHSListsToDisk();
  HighScores reread(path, ini, prompts);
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
