#include "tools/lab/usage_text.h"

#include <vector>

#include "tools/lab/options.h"

namespace tp::lab {

namespace {

// "--plot FILE.svg|FILE.png", "--log".
std::string optionForm(const OptionSpec& option) {
  return std::string("--") + option.name + (option.value ? std::string(" ") + option.value : "");
}

// Pieces of text set in lines of at most `width` characters (a piece is never
// broken), the first line after `first`, the others after `indent`.
std::string wrapped(const std::vector<std::string>& pieces, const std::string& first, const std::string& indent,
                    size_t width) {
  std::string out = first;
  size_t column = first.size();
  bool lineEmpty = first.find_first_not_of(' ') == std::string::npos;
  for (const std::string& piece : pieces) {
    if (!lineEmpty && column + 1 + piece.size() > width) {
      out += "\n" + indent;
      column = indent.size();
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += piece;
    column += piece.size();
    lineEmpty = false;
  }
  return out + "\n";
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    const size_t space = text.find(' ', start);
    const size_t end = space == std::string::npos ? text.size() : space;
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The study's command line, an option (with its value) a piece: its own
// option, what it needs, then in brackets what it may take (an option that
// goes only with another inside that one's brackets).
std::vector<std::string> studyForm(Mode study) {
  const unsigned bit = modeBit(study);
  std::vector<std::string> pieces;
  const auto add = [&](const OptionSpec& option, bool optional) {
    std::string form = optionForm(option);
    for (const OptionSpec& inner : optionList()) {
      if (inner.within && std::string(inner.within) == option.name && (inner.studies & bit)) {
        form += " [" + optionForm(inner) + "]";
      }
    }
    pieces.push_back(optional ? "[" + form + "]" : form);
  };
  const std::string starter = studyOption(study);
  add(*optionNamed(starter), false);
  for (const OptionSpec& option : optionList()) {
    if (option.name != starter && (option.required & bit)) add(option, false);
  }
  for (const OptionSpec& option : optionList()) {
    if ((option.studies & bit) && !(option.required & bit) && !option.within) add(option, true);
  }
  return pieces;
}

constexpr size_t kWidth = 100;

}  // namespace

std::string usage() {
  std::string text;
  for (size_t s = 0; s < kModeCount; ++s) {
    text += wrapped(studyForm(static_cast<Mode>(s)), s == 0 ? "usage: tumblepip-sim" : "       tumblepip-sim",
                    std::string(21, ' '), kWidth);
  }
  text += "       tumblepip-sim --help | --version\n";
  // The game's styles, then the lab's own (players/style_names.h).
  std::vector<std::string> styles;
  for (const char* name : kStyleNames) styles.push_back(std::string(name) + ",");
  styles.push_back(kLabStyleName);
  for (const char* words : {"(the", "lab's", "own:", "the", "most", "points", "on", "average)"})
    styles.push_back(words);
  return text + wrapped(styles, "styles:", "        ", kWidth);
}

std::string helpText() {
  std::string text = usage() + "\n" +
                     wrapped(wordsOf("Plays all-computer games of Tumblepip without a window and reports how the "
                                     "styles fare, or answers questions about two-player positions from the exact "
                                     "tables of the chance to win."),
                             "", "", kWidth) +
                     "\nOptions:\n";
  for (const OptionSpec& option : optionList()) {
    text += std::string("  ") + (option.name == std::string("help") ? "-h, " : "") + optionForm(option) + "\n";
    text += wrapped(wordsOf(option.help), "        ", "        ", kWidth);
  }
  return text;
}

std::string versionText() { return std::string("tumblepip-sim ") + TUMBLEPIP_LAB_VERSION + "\n"; }

}  // namespace tp::lab
