#pragma once
// The two "High Rollers" lists in memory and the offers of new entries:
// the highest single-turn scores of people and the biggest margins of victory.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prompts.h"
#include "settings/ini_info.h"

namespace tp {

// The windows that show the lists (the yes/no prompt and the High Rollers window).
class HighScoreWindows {
 public:
  virtual ~HighScoreWindows() = default;
  // The "Way to go !!!" prompt for a new entry, given as name¤place¤kind.
  // True when the user asks to view the lists now ("Yes"); false for "No" and
  // for the close box.
  virtual bool showViewPrompt(const std::string& nameSpotKind) = 0;
  virtual void showHighRollers() = 0;
};

enum class HighScoreList { SingleTurn, Whoopin };

class HighScores {
 public:
  // `path` is the high score file.
  HighScores(std::string path, const IniInfo& ini, Prompts& prompts);
  void setWindows(HighScoreWindows* windows) { windows_ = windows; }

  // lstHSTS and lstBMoV: ten entries each, best first, "name¤score".
  std::array<std::string, 10> lstHSTS;
  std::array<std::string, 10> lstBMoV;

  // Loads both lists from the file, writing the defaults first when it is missing.
  void PopulateHSListBoxes();
  void WriteHSListsToDisk();
  // Offers a banked turn of a person / the margin of a person's win.
  void UpdateHSTS(const std::string& pName, int32_t pScore);
  void UpdateBMoV(const std::string& pName, int32_t pScore);

  const std::string& path() const { return path_; }

 private:
  void offer(HighScoreList list, const std::string& pName, int32_t pScore, int32_t& i);

  const std::string path_;
  const IniInfo& ini_;
  Prompts& prompts_;
  HighScoreWindows* windows_ = nullptr;
};

// The display line of an entry: name, dots to fill 16 characters, score.
std::string displayLine(const std::string& entry);
std::string Dots(int HowMany);

}  // namespace tp
