/*
 * Holds the two top-ten lists in memory and keeps the high score file in step with them.
 * PopulateHSListBoxes loads them, repairing or replacing a file that is missing or damaged; the
 * two update methods pass a score to offer, which finds its place, settles the name, inserts the
 * entry and saves. unsaved_ marks that memory is ahead of the file: loading is then skipped and
 * shownEntries answers from memory. failureTold_ limits a run of failed saves to one notice.
 * displayRow prepares an entry for showing and leaves the stored name as it is.
 */
#include "scores/high_scores.h"

#include <cerrno>
#include <ctime>
#include <utility>
#include <vector>

#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "platform/player_notices.h"
#include "platform/shown_text.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "settings/player_names.h"
#include "settings/setting_keys.h"
#include "settings/text_util.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {

// A name and its dots together fill this many characters, so that the scores line up.
constexpr int kNameWidth = 16;

}  // namespace

HighScores::HighScores(std::string path, const GameSettings& settings, Prompts& prompts)
    : path_(std::move(path)), settings_(settings), prompts_(prompts) {}

// Names longer than the name boxes take are cut on the way in.
void HighScores::setLists(const std::array<std::string, 2 * kListLength>& entries) {
  // The first ten entries are the turn list and the next ten the margins, the same order listsText
  // writes.
  for (int i = 0; i < kListLength; ++i) {
    lstHSTS[i] = storableEntry(entries[i]);
    lstBMoV[i] = storableEntry(entries[kListLength + i]);
  }
}

// Takes the result of a save, 0 or an errno. A success clears failureTold_, so a failure after it
// is told again, while further failures in a row stay silent.
void HighScores::written(int failure) {
  unsaved_ = failure != 0;
  if (!unsaved_) {
    failureTold_ = false;
    return;
  }
  if (failureTold_) return;
  failureTold_ = true;
  tellPlayer(withArgs(translate("HighScores",
                                "Tumblepip could not save the high scores in %1: %2.\n\n"
                                "The lists keep their new entries while the game runs, and saving them is "
                                "tried again with the next high score."),
                      {path(), systemErrorText(failure)}));
}

// Keeps the damaged content under another name, then writes the lists in its place. The caller
// must have set the lists first, because their text is what gets written. A regular file is
// copied; anything else at the path is moved away.
void HighScores::setAside(bool regularFile) {
  int error = 0;
  const std::time_t now = std::time(nullptr);
  const std::optional<std::string> copy =
      regularFile ? keepDamagedCopy(path(), now, error) : moveAside(path(), now, error);
  // Without a copy nothing is written here, so the damaged content is not lost to the new lists.
  if (!copy) {
    // The file stays as it was, so the lists in memory are more than it holds.
    unsaved_ = true;
    tellPlayer(withArgs(translate("HighScores",
                                  "The high score file %1 is damaged, and it could not be kept aside (%2). The "
                                  "entries that could be read are used; the others are back to the default lists."),
                        {path(), systemErrorText(error)}));
    return;
  }
  // Written whole: the damaged file's tail goes with it.
  const int failure = writeFileAtomically(path(), listsText());
  std::string notice = withArgs(translate("HighScores",
                                          "The high score file %1 was damaged. It has been kept as %2; the entries "
                                          "that could be read are kept, the others are back to the default lists."),
                                {path(), *copy});
  if (failure != 0) {
    notice.append(" ").append(
        withArgs(translate("HighScores", "It could not be written again (%1); the lists are kept while the game runs."),
                 {systemErrorText(failure)}));
  }
  tellPlayer(notice);
  // The lists in memory are good either way; a failed write only means that the file lacks them.
  unsaved_ = failure != 0;
  failureTold_ = unsaved_;  // said in this notice already
}

// Gives the twenty lines in the order readHighScoreText expects, the turn list first.
std::string HighScores::listsText() const {
  std::string text;
  for (const std::string& entry : lstHSTS) text += entry + "\r\n";
  for (const std::string& entry : lstBMoV) text += entry + "\r\n";
  return text;
}

void HighScores::PopulateHSListBoxes() {
  std::string tmpstr;
  trapped(
      "frmMain.PopulateHSListBoxes(g_high_score_path,tmpstr)",
      [&] {
        if (unsaved_) return;  // the file lacks what the lists hold
        int error = 0;
        // Only a missing file is created anew from the defaults. Other errors go on to the read
        // below, which decides what to do by its own error code.
        if (!regularFileSize(path(), error) && error == ENOENT) return resetToDefaults();
        std::optional<std::string> text = readWholeFile(path(), &error);
        if (!text) {
          // Set before setAside, which writes these lists to the path.
          setLists(defaultEntries());
          if (error == EISDIR || error == EINVAL) return setAside(false);
          unsaved_ = true;
          // This notice already tells of the trouble, so a failed save right after it adds no
          // second one.
          failureTold_ = true;
          tellPlayer(withArgs(translate("HighScores",
                                        "The high score file %1 cannot be read (%2). The game starts with the "
                                        "default lists and leaves the file as it is."),
                              {path(), systemErrorText(error)}));
          return;
        }
        tmpstr = std::move(*text);
        // Readable entries are taken over even from a damaged file; a single unread line is enough
        // to have the file set aside and written again.
        const ReadHighScores read = readHighScoreText(tmpstr);
        setLists(read.entries);
        if (read.unreadLines > 0) setAside(true);
      },
      path(), tmpstr);
}

void HighScores::WriteHSListsToDisk() {
  trapped("frmMain.WriteHSListsToDisk", [&] { written(SaveHighScores(listsText(), path())); });
}

// The lists go back to the defaults even when the write fails; written then marks them as unsaved.
void HighScores::resetToDefaults() {
  trapped("frmMain.ResetHighScores", [&] {
    setLists(defaultEntries());
    written(ResetHighScores(path()));
  });
}

// Reads the file afresh on each call and prefers its entries. Memory answers when it is ahead of
// the file, when the file cannot be read, or when one of its lines is not an entry.
std::array<std::string, 2 * kListLength> HighScores::shownEntries() const {
  std::array<std::string, 2 * kListLength> shown;
  for (int i = 0; i < kListLength; ++i) {
    shown[i] = lstHSTS[i];
    shown[kListLength + i] = lstBMoV[i];
  }
  if (unsaved_) return shown;
  const std::optional<std::string> text = readWholeFile(path());
  if (!text) return shown;
  const ReadHighScores read = readHighScoreText(*text);
  return read.unreadLines == 0 ? read.entries : shown;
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
  // The first lower score marks the place, which relies on the list being in order, best first.
  // With 1500, 1450 and 1400 at the top, a new 1450 gets index 2 and is announced as number 3.
  for (i = 0; i < kListLength; ++i) {
    if (toWholeNumber(entryScoreText(entries[i])) < pScore) {
      place = i;
      break;
    }
  }
  if (place < 0) return;

  const std::string noHS = settings_.NoHS();
  std::string name = pName;
  // A default name is asked about once; the answer is kept in givenNames_ and serves both lists. A
  // cancelled box counts as an empty name and is remembered too.
  if (isDefaultPlayerName(pName) && givenNames_.contains(pName)) {
    name = givenNames_[pName];
  } else if (isDefaultPlayerName(pName)) {
    const std::string title = list == HighScoreList::SingleTurn ? translate("HighScores", "Highest Single Turn Score")
                                                                : translate("HighScores", "Biggest Whoopin'");
    const std::string prompt = withArgs(translate("HighScores",
                                                  "Congratulations!  You just made number %1 on the \"%2\" top ten!  "
                                                  "What's your name?"),
                                        {std::to_string(place + 1), title});
    name = prompts_.inputBox(prompt, translate("HighScores", "Way To Go !!!"), pName).value_or("");
    givenNames_[pName] = name;
  }
  // Must come before the name is joined with separators below, or a separator typed into it would
  // shift the fields after it.
  name = storableName(name);

  bool viewNow = false;
  // The setting holds a day number as text; when it equals today's, the prompt is left out.
  // Without windows there is no prompt either.
  if (noHS != std::to_string(todayDayNumber()) && windows_) {
    viewNow = windows_->showViewPrompt(name + kEntrySeparator + std::to_string(place + 1) + kEntrySeparator + kind);
  }

  // Runs from the bottom up so that each entry is copied before it is overwritten. The tenth drops
  // out, and the place itself is then free for the new entry.
  for (int k = kListLength - 1; k > place; --k) entries[k] = entries[k - 1];
  entries[place] = name + kEntrySeparator + std::to_string(pScore);
  WriteHSListsToDisk();
  // Comes after the insertion and the save, so the new entry is already in the lists.
  if (viewNow && windows_) windows_->showHighRollers();
}

// The test also covers names wider than the column: a negative count cast to size_t would ask for
// an enormous string.
std::string Dots(int HowMany) { return HowMany > 0 ? std::string(static_cast<size_t>(HowMany), '.') : ""; }

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

// What a code point of a name becomes in a row: itself, the replacement
// character for a control character, nothing for a mark that steers the
// direction of text (the window sets every name apart on its own).
std::string_view shownAs(uint32_t code, std::string_view bytes) {
  // Covers the control ranges below 0x20 and from 0x7F to 0x9F, plus the Unicode line and
  // paragraph separators, which could break a row in two.
  const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
  if (control) return kReplacement;
  const bool directionMark = code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                             (code >= 0x2066 && code <= 0x2069);
  if (directionMark) return {};
  return bytes;
}

// The code point of the UTF-8 sequence `bytes` (one whole character as
// firstCharacters counts them); a byte outside any sequence stands for itself.
uint32_t codeOf(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead;
  // The mask strips the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. For C2 A4 the lead leaves 2, and 2 shifted by 6 with 0x24 added gives 0xA4.
  uint32_t code = lead & (0x3Fu >> (bytes.size() - 1));
  for (size_t i = 1; i < bytes.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3Fu);
  return code;
}

}  // namespace

DisplayRow displayRow(const std::string& entry) {
  // The views collected below point into this string, so it has to live until the name is put
  // together.
  const std::string stored = entryName(entry);
  // One character more than a row shows tells whether the name must be cut.
  std::vector<std::string_view> shown;
  for (std::string_view rest = stored; !rest.empty() && shown.size() <= kShownNameLength;) {
    const std::string_view character = text::firstCharacters(rest, 1);
    rest.remove_prefix(character.size());
    if (const std::string_view as = shownAs(codeOf(character), character); !as.empty()) shown.push_back(as);
  }
  const bool cut = shown.size() > kShownNameLength;
  // One place is given up for the ellipsis, so a cut name is exactly kShownNameLength characters
  // long.
  if (cut) shown.resize(kShownNameLength - 1);
  std::string name;
  for (std::string_view character : shown) name.append(character);
  if (cut) name.append(kEllipsis);
  // Counts characters and not bytes, since accented letters take several bytes. A name shown with
  // 5 characters gets 11 dots before its score.
  const int characters = static_cast<int>(shown.size() + (cut ? 1 : 0));
  return {name, Dots(kNameWidth - characters) + entryScoreText(entry)};
}

std::string displayLine(const std::string& entry) {
  const DisplayRow row = displayRow(entry);
  return row.name + row.dotsAndScore;
}

}  // namespace tp
