// The lab's command line: its declaration (optionList) against what the
// parser accepts, --help, --version and --opt=value, and file names kept byte
// for byte.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/sim_run.h"
#include "support/temp_folder.h"
#include "tools/lab/options.h"
#include "tools/lab/usage_text.h"

namespace tp::lab {
namespace {

using test::Outcome;
using test::runSim;
using testing::HasSubstr;
using testing::StartsWith;

// The shortest command line of a study: its own option and what it needs.
std::vector<std::string> studyLine(Mode study) {
  std::vector<std::string> line;
  const std::string starter = studyOption(study);
  for (const OptionSpec& option : optionList()) {
    if (!(option.required & modeBit(study))) continue;
    if (option.name != starter && line.empty()) line = {std::string("--") + starter};
    if (option.name == starter) line.insert(line.begin(), std::string("--") + option.name);
    if (option.name != starter) line.push_back(std::string("--") + option.name);
    if (option.example) line.insert(option.name == starter ? line.begin() + 1 : line.end(), option.example);
  }
  return line;
}

// --turns, --matrix, ...: an option that starts a study (--players, which
// also gives the matrix its styles, aside).
bool startsAStudy(const OptionSpec& option) {
  for (size_t s = 0; s < kModeCount; ++s) {
    const Mode study = static_cast<Mode>(s);
    if (study != Mode::Games && option.name == std::string(studyOption(study))) return true;
  }
  return false;
}

bool parses(const std::vector<std::string>& line) {
  try {
    parseOptions(line, 1);
    return true;
  } catch (const UsageError&) {
    return false;
  }
}

// The declaration says which study each option goes with; the parser's own
// checks must agree, option by option and study by study, so that neither the
// usage nor the manual page can promise what the lab refuses or hide what it takes.
TEST(LabOptions, EachOptionGoesWithTheStudiesItIsDeclaredFor) {
  for (size_t s = 0; s < kModeCount; ++s) {
    const Mode study = static_cast<Mode>(s);
    const std::vector<std::string> base = studyLine(study);
    SCOPED_TRACE(testing::PrintToString(base));
    ASSERT_TRUE(parses(base));
    for (const OptionSpec& option : optionList()) {
      if (option.studies == 0 || (option.required & modeBit(study)) || startsAStudy(option)) continue;
      SCOPED_TRACE(option.name);
      std::vector<std::string> line = base;
      if (option.within) line.insert(line.end(), {std::string("--") + option.within, "plot.svg"});
      line.push_back(std::string("--") + option.name);
      if (option.value) line.push_back(option.example);
      const bool declared = (option.studies & modeBit(study)) != 0;
      const bool withinDeclared = !option.within || ([&] {
        for (const OptionSpec& outer : optionList()) {
          if (option.within == std::string(outer.name)) return (outer.studies & modeBit(study)) != 0;
        }
        return false;
      })();
      EXPECT_EQ(parses(line), declared && withinDeclared);
    }
    // A study's needs are needs: without any one of them it is refused.
    for (const OptionSpec& option : optionList()) {
      if (!(option.required & modeBit(study)) || option.name == std::string(studyOption(study))) continue;
      std::vector<std::string> line = base;
      const auto at = std::find(line.begin(), line.end(), std::string("--") + option.name);
      line.erase(at, at + (option.value ? 2 : 1));
      EXPECT_FALSE(parses(line)) << "without --" << option.name;
    }
  }
}

// One study at a time: the option that starts another is refused, never
// quietly taken instead (a replay followed by --matrix played the matrix).
TEST(LabOptions, TwoStudiesAreRefusedInEitherOrder) {
  for (size_t a = 0; a < kModeCount; ++a) {
    for (size_t b = 0; b < kModeCount; ++b) {
      const Mode first = static_cast<Mode>(a);
      const Mode second = static_cast<Mode>(b);
      if (a == b || first == Mode::Games || second == Mode::Games) continue;
      std::vector<std::string> line = studyLine(first);
      const std::vector<std::string> other = studyLine(second);
      line.insert(line.end(), other.begin(), other.end());
      EXPECT_FALSE(parses(line)) << testing::PrintToString(line);
    }
  }
}

TEST(LabOptions, EveryOptionIsDeclaredOnceWithAHelpAndAnExampleOfItsValue) {
  std::set<std::string> names;
  for (const OptionSpec& option : optionList()) {
    EXPECT_TRUE(names.insert(option.name).second) << option.name;
    EXPECT_GT(std::string(option.help).size(), 10u) << option.name;
    EXPECT_EQ(option.value == nullptr, option.example == nullptr) << option.name;
    EXPECT_EQ(option.required & ~option.studies, 0u) << option.name << " needed where it does not go";
  }
}

TEST(LabOptions, HelpAndVersionPrintAndStopWhateverElseIsGiven) {
  for (const char* call : {"--help", "-h", "--players Normal --help", "--fast -h"}) {
    SCOPED_TRACE(call);
    const Outcome help = runSim(call);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out, helpText());
  }
  const Outcome help = runSim("--help");
  EXPECT_THAT(help.out, StartsWith("usage: tumblepip-sim --players STYLE,STYLE[,...] [--games N]"));
  for (const OptionSpec& option : optionList()) {
    EXPECT_THAT(help.out, HasSubstr(std::string("  ") + (option.name == std::string("help") ? "-h, " : "") + "--" +
                                    option.name + (option.value ? std::string(" ") + option.value : "") + "\n"));
  }
  const Outcome version = runSim("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, testing::MatchesRegex("tumblepip-sim [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(LabOptions, AValueMayFollowAnEqualsSign) {
  const Outcome spaced = runSim("--players Normal,Moron --games 30 --seed 4 --target 10000 --json");
  const Outcome joined = runSim("--players=Normal,Moron --games=30 --seed=4 --target=10000 --json");
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_EQ(joined.out, spaced.out);
  EXPECT_THAT(runSim("--players Normal,Moron --games=").err, HasSubstr("not a number for --games: "));
  EXPECT_THAT(runSim("--players Normal,Moron --gmes=3").err, HasSubstr("unknown option: --gmes\n"));
  EXPECT_THAT(runSim("--players Normal,Moron stray").err, HasSubstr("unexpected argument: stray"));
}

// A file name is bytes: one that is not UTF-8 is written under that very name.
TEST(LabOptions, AFileNameComesThroughByteForByte) {
  test::TempFolder folder;
  const std::string latin1 = folder.file("r\xe9sultat.csv");
  const Outcome run = runSim("--players Normal,Moron --games 3 --seed 1 --csv '" + latin1 + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(folder.read("r\xe9sultat.csv"), StartsWith("measure,subject,n,value,ci_low,ci_high\n"));
}

}  // namespace
}  // namespace tp::lab
