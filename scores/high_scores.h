#pragma once
// The two "High Rollers" lists in memory and the offers of new entries:
// the highest single-turn scores of people and the biggest margins of victory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/prompts.h"
#include "settings/game_settings.h"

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
  // `path` is the high score file; `settings` tell whether the prompt is silenced today.
  HighScores(std::string path, const GameSettings& settings, Prompts& prompts);
  void setWindows(HighScoreWindows* windows) { windows_ = windows; }

  // lstHSTS and lstBMoV: ten entries each, best first, "name¤score".
  std::array<std::string, 10> lstHSTS;
  std::array<std::string, 10> lstBMoV;

  // Loads both lists from the file, writing the defaults first when it is
  // missing. A damaged file is kept aside as "highscores.dat.damaged-<date>"
  // and rewritten with its readable entries, the default entries in place of
  // the others, and the player is told. While the lists hold what the file
  // could not take (unsaved()), they are kept and the file is not read.
  void PopulateHSListBoxes();
  // Writes both lists to the file. A write that fails is told to the player
  // (once, until a write succeeds again); the lists keep the new entries for
  // the run, and the next write offers them again.
  void WriteHSListsToDisk();
  // Both lists back to the defaults, in memory and in the file.
  void resetToDefaults();
  // The lists hold entries the file does not.
  bool unsaved() const { return unsaved_; }
  // What the High Rollers window shows, both lists in order: the file as it is
  // now, when it reads whole and has all the lists hold; else the lists.
  std::array<std::string, 20> shownEntries() const;
  // Offers a banked turn of a person / the margin of a person's win.
  void UpdateHSTS(const std::string& pName, int32_t pScore);
  void UpdateBMoV(const std::string& pName, int32_t pScore);
  // A new game begins: its players are asked their names afresh.
  void newGame() { givenNames_.clear(); }

  const std::string& path() const { return path_; }

 private:
  void offer(HighScoreList list, const std::string& pName, int32_t pScore, int32_t& i);
  void setLists(const std::array<std::string, 20>& entries);
  // Both lists as the file holds them: each entry ended by CR LF.
  std::string listsText() const;
  // After a write of the file: 0, or the errno of the failure.
  void written(int failure);
  // A damaged file, or something else in its place: kept aside, and the player told.
  void setAside(bool regularFile);

  const std::string path_;
  const GameSettings& settings_;
  Prompts& prompts_;
  HighScoreWindows* windows_ = nullptr;
  bool unsaved_ = false;
  bool failureTold_ = false;
  // What each "Player..." of the game answered the first time a list asked,
  // by the name in the game: a person is asked once a game, not once a list.
  std::map<std::string, std::string> givenNames_;
};

// The longest name a High Rollers row shows, in characters; a longer one is cut
// and ends in "…", so that whatever the file holds a row stays one short line.
inline constexpr std::size_t kShownNameLength = 20;

// An entry as a High Rollers row shows it: the name, with every control
// character (which would break or hide the row) shown as U+FFFD and the marks
// that steer the direction of text dropped, cut to kShownNameLength; then the
// dots to fill 16 characters and the score. The window keeps each name apart
// from the rest of its row (a right-to-left name must not carry the dots and
// the score along).
struct DisplayRow {
  std::string name;
  std::string dotsAndScore;
};
DisplayRow displayRow(const std::string& entry);
// The row as one text.
std::string displayLine(const std::string& entry);
std::string Dots(int HowMany);

}  // namespace tp
