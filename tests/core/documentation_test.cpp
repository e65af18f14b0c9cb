// What the programs offer against what their documents say: the lab's options
// (optionList, and what --help prints) in tumblepip-sim(6) and the README, the
// styles of players/style_names.h and the board's keys in tumblepip(6), the
// README, the software-centre data and the package description. A new option,
// style or key that is not documented fails here.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "players/style_names.h"
#include "support/board_keys.h"
#include "support/sim_run.h"
#include "tools/lab/options.h"
#include "tools/lab/usage_text.h"

namespace tp {
namespace {

using testing::HasSubstr;
using testing::Not;

// Holds the programs' own tables against documents read from the source tree, so that a change on
// one side alone fails a test. source loads a document, between cuts out one section, and roffLine
// turns manual page markup into the words a reader sees. The expected side comes from optionList,
// usage, a run of --help, kStyleNames and kBoardKeys. A document that cannot be opened is a failed
// expectation and reads as empty text.
std::string source(const std::string& path) {
  std::ifstream in(std::string(TUMBLEPIP_SOURCE_DIR) + "/" + path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text between the line starting `from` and the next line starting `until` (or the end).
std::string between(const std::string& text, const std::string& from, const std::string& until) {
  // The line feed in front ties the match to the start of a line. A heading on the very first line
  // of the text is therefore not found.
  const size_t start = text.find("\n" + from);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no " << from;
    return "";
  }
  // The search begins behind the opening heading, since ".SH " would otherwise match ".SH OPTIONS"
  // itself and give an empty section.
  const size_t end = text.find("\n" + until, start + 1 + from.size());
  // The section starts with its heading and leaves out the line feed before the next one.
  return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// The search goes on behind the inserted text, so a replacement that contains the sought text is
// not replaced again. The sought text must not be empty, because that is found at every position.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// One line of a manual page as it reads: macros' arguments joined as the
// macro sets them, font changes and escapes undone; requests without text give "".
std::string roffLine(const std::string& line) {
  std::string text = line;
  if (line.starts_with('.')) {
    const size_t space = line.find(' ');
    const std::string macro = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    static const std::set<std::string> kFonts = {"B", "I", "BR", "RB", "BI", "IB", "IR", "RI"};
    // Requests such as .TP or .br, and macros that are no font macros, have no text to compare.
    if (space == std::string::npos || !kFonts.count(macro)) return "";
    std::vector<std::string> arguments;
    std::string argument;
    bool quoted = false;
    for (const char c : line.substr(space + 1)) {
      // Quotes keep blanks inside one argument. For example, .BI "\-\-games " N gives two
      // arguments, the first ending in a blank, and reads "--games N" at the end.
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ' ' && !quoted) {
        // Several blanks in a row make no empty arguments.
        if (!argument.empty()) arguments.push_back(argument);
        argument.clear();
      } else {
        argument += c;
      }
    }
    // The last argument has no blank behind it to end it in the loop.
    if (!argument.empty()) arguments.push_back(argument);
    text.clear();
    for (size_t i = 0; i < arguments.size(); ++i) text += (i && macro.size() == 1 ? " " : "") + arguments[i];
  }
  for (const auto& [escape, plain] : std::vector<std::pair<std::string, std::string>>{{"\\fB", ""},
                                                                                      {"\\fI", ""},
                                                                                      {"\\fR", ""},
                                                                                      {"\\fP", ""},
                                                                                      {"\\-", "-"},
                                                                                      {"\\~", " "},
                                                                                      {"\\ ", " "},
                                                                                      {"\\(lq", "\""},
                                                                                      {"\\(rq", "\""},
                                                                                      {"\\&", ""}}) {
    text = replaced(text, escape, plain);
  }
  return text;
}

// The option as the help writes it: "--games N", "-h, --help".
std::string optionTag(const lab::OptionSpec& option) {
  // An option that takes no value has a null value and gets its name alone. Only help has a short
  // form in its tag.
  return std::string(option.name == std::string("help") ? "-h, " : "") + "--" + option.name +
         (option.value ? std::string(" ") + option.value : "");
}

// Documents and usage wrap their lines at different places. Reducing each run of blanks and line
// breaks to one blank lets phrases match wherever they were wrapped.
std::string collapsed(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  std::string out;
  while (words >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::vector<std::string> linesOf(const std::string& text) { return test::linesOf(text); }

// The study forms of the usage, each one line: "--players STYLE,... [--games N] ...".
std::vector<std::string> usageForms() {
  std::vector<std::string> forms;
  for (const std::string& line : linesOf(lab::usage())) {
    // The list of styles follows the forms and would otherwise be added to the last one.
    if (line.starts_with("styles:")) break;
    const size_t at = line.find("tumblepip-sim ");
    if (at != std::string::npos) {
      // 14 is the length of "tumblepip-sim " with its blank.
      forms.push_back(line.substr(at + 14));
    } else {
      // A line without the program's name continues the form before it, so the first line of the
      // usage has to contain that name: back() needs a form to exist.
      forms.back() += " " + collapsed(line);
    }
  }
  return forms;
}

// Indexed by the number itself, 0 to 12. The tests look up kStyleNames.size() here, so a
// thirteenth style needs a longer table.
const char* const kNumberWords[] = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                    "seven", "eight", "nine", "ten",   "eleven", "twelve"};

TEST(Documentation, TheLabsManualPageDocumentsEveryDeclaredOptionAndNoOther) {
  const std::string page = source("packaging/man/tumblepip-sim.6");
  std::vector<std::string> tags;
  const std::vector<std::string> lines = linesOf(between(page, ".SH OPTIONS", ".SH "));
  // The tag of an entry is the line after .TP; i + 1 keeps a .TP at the very end from reading past
  // the list.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == ".TP") tags.push_back(roffLine(lines[i + 1]));
  }
  std::vector<std::string> declared;
  for (const lab::OptionSpec& option : lab::optionList()) declared.push_back(optionTag(option));
  EXPECT_EQ(tags, declared) << "OPTIONS lists every option with its value, in the order of --help";

  // The synopsis: the usage's forms, one study after another.
  std::vector<std::string> synopsis = {""};
  for (const std::string& line : linesOf(between(page, ".SH SYNOPSIS", ".SH "))) {
    // Asked before roffLine, which gives "" for .br and would hide the start of a new form.
    if (line == ".br") {
      synopsis.push_back("");
    } else if (const std::string text = roffLine(line); !text.empty()) {
      synopsis.back() += (synopsis.back().empty() ? "" : " ") + text;
    }
  }
  std::vector<std::string> forms;
  // usageForms cuts the program's name off, but the synopsis has it in front of each form.
  for (const std::string& form : usageForms()) forms.push_back("tumblepip-sim " + collapsed(form));
  EXPECT_EQ(synopsis, forms);
}

// man tumblepip-sim documents every option --help lists.
TEST(Documentation, EveryOptionTheHelpListsIsInTheManualPage) {
  const test::Outcome help = test::runSim("--help");
  ASSERT_EQ(help.status, 0) << help.err;
  std::set<std::string> listed;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option); it != std::sregex_iterator(); ++it) {
    listed.insert(it->str());
  }
  // Without this check, a help text that lists no options would let the loop at the end pass with
  // nothing compared.
  EXPECT_GE(listed.size(), lab::optionList().size());
  std::set<std::string> documented;
  const std::vector<std::string> lines =
      linesOf(between(source("packaging/man/tumblepip-sim.6"), ".SH OPTIONS", ".SH "));
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != ".TP") continue;
    // Only the names are compared here, so values and order in the tag make no difference.
    const std::string tag = roffLine(lines[i + 1]);
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), option); it != std::sregex_iterator(); ++it) {
      documented.insert(it->str());
    }
  }
  for (const std::string& name : listed) EXPECT_TRUE(documented.count(name)) << name << " is not in tumblepip-sim.6";
}

// The README's strategy lab names every option in its text and no option the lab does not have.
TEST(Documentation, TheReadmesStrategyLabNamesEveryOptionAndStyle) {
  const std::string lab = between(source("README.md"), "## The strategy lab", "## ");
  for (const lab::OptionSpec& option : lab::optionList()) {
    // The closing backtick is not part of the search, because a value may follow the name, as in
    // `--games N`.
    EXPECT_NE(lab.find(std::string("`--") + option.name), std::string::npos) << "the README lacks --" << option.name;
  }
  const std::regex mentioned("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(lab.begin(), lab.end(), mentioned); it != std::sregex_iterator(); ++it) {
    // The two hyphens come off, as the declared names have none.
    const std::string name = it->str().substr(2);
    bool known = false;
    for (const lab::OptionSpec& option : lab::optionList()) known = known || name == option.name;
    EXPECT_TRUE(known) << it->str() << " in the README is no option of the lab";
  }
  // The styles have to be named within 400 bytes from the first mention of `--players`; names
  // further down do not count. If that mention is missing, substr throws and the test fails.
  const std::string players = lab.substr(lab.find("`--players`"), 400);
  for (const char* style : kStyleNames) EXPECT_THAT(players, HasSubstr(style));
  EXPECT_THAT(players, HasSubstr(kLabStyleName));
}

TEST(Documentation, TheLabsManualPageNamesEveryStyle) {
  const std::string page = source("packaging/man/tumblepip-sim.6");
  std::string players;
  // Joining the lines with blanks lets a phrase match that the page breaks over two lines.
  for (const std::string& line : linesOf(between(page, ".BI \\-\\-players", ".TP"))) players += roffLine(line) + " ";
  for (const char* style : kStyleNames) EXPECT_THAT(players, HasSubstr(style));
  EXPECT_THAT(players, HasSubstr(kLabStyleName));
  EXPECT_THAT(players, HasSubstr(std::string("all ") + kNumberWords[kStyleNames.size()] + " of the game's"));
}

// The game's own descriptions: every style by name where there is room for
// names, the number of styles where there is not, and the coach's key.
TEST(Documentation, TheGamesDescriptionsCountAndNameTheStylesAndKeys) {
  const std::string count = kNumberWords[kStyleNames.size()];
  std::string countCapital = count;
  // The words start with a lower-case ASCII letter, so shifting by the distance from 'a' to 'A'
  // makes the capital: "nine" becomes "Nine".
  countCapital[0] = static_cast<char>(countCapital[0] - 'a' + 'A');
  // New styles are added at the end, so a text that names the last one has been brought up to
  // date.
  const char* last = kStyleNames.back();

  std::string description;
  for (const std::string& line : linesOf(between(source("packaging/man/tumblepip.6"), ".SH DESCRIPTION", ".SH "))) {
    description += (line.starts_with('.') ? roffLine(line) : line) + "\n";
  }
  EXPECT_THAT(collapsed(description), HasSubstr("one of " + count + " styles"));
  for (const char* style : kStyleNames) EXPECT_THAT(description, HasSubstr(style));
  const std::string keys = between(source("packaging/man/tumblepip.6"), ".SH KEYS", ".SH ");
  std::string keysText;
  for (const std::string& line : linesOf(keys)) keysText += roffLine(line) + "\n";
  const std::string playing = between(source("README.md"), "## Playing", "## ");
  for (const char* key : test::kBoardKeys) {
    EXPECT_NE(keysText.find(key), std::string::npos) << "tumblepip.6 lacks the key " << key;
    EXPECT_NE(playing.find(key), std::string::npos) << "the README lacks the key " << key;
  }

  // The software-centre data in English (the lines of no other language) and the package.
  std::string metainfo;
  for (const std::string& line : linesOf(source("packaging/tumblepip.metainfo.xml.in"))) {
    // Lines are left out one by one, so a translation is skipped only where its text shares a line
    // with its xml:lang attribute.
    if (line.find("xml:lang") == std::string::npos) metainfo += line + "\n";
  }
  const std::string package = source("packaging/debian/description");
  for (const auto& [what, text] :
       {std::pair{"metainfo", collapsed(metainfo)}, std::pair{"package", collapsed(package)}}) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(text.find(countCapital + " computer styles") != std::string::npos ||
                text.find(count + " styles") != std::string::npos);
    EXPECT_THAT(text, HasSubstr(last)) << "the newest style";
    EXPECT_THAT(text, HasSubstr(std::string("the ") + test::kCoachKey + " key"));
    // Each smaller number is ruled out as well, which catches a text where one mention was updated
    // and another still has an earlier count.
    for (size_t n = 1; n < kStyleNames.size(); ++n) {
      EXPECT_THAT(text, Not(HasSubstr(std::string(kNumberWords[n]) + " styles")));
      EXPECT_THAT(text, Not(HasSubstr(std::string(kNumberWords[n]) + " computer styles")));
    }
  }
}

}  // namespace
}  // namespace tp
