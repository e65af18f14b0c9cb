// Game files: a game exported and read back as it was, replayed through the
// rules; and files from elsewhere, malformed, beyond the bounds or breaking
// the rules, each refused with a message that says what is wrong.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "game/scoring.h"
#include "history/game_file.h"
#include "journal/journal.h"
#include "support/scripted_prompts.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using history::GameFileError;
using journal::RecordedGame;
using testing::HasSubstr;

// Plays a game, writes it as a game file, reads it back and checks that nothing is lost, then
// spoils the text or the play and expects a refusal. Two kinds of failure are kept apart:
// readGameFile throws GameFileError for text that is no proper game file, while checkGame replays
// a game that reads well and returns a message, or an empty text when the rules agree. The same
// seed gives the same game, and both tables of bad cases start from it. Their search texts
// therefore depend on its values, such as the target of 5000 and the first player's name.
RecordedGame seededGame(uint32_t seed = 5) {
  RecordedGame g =
      test::playMixedGame(
          seed, {{false, ComputerStyle::Normal}, {true, ComputerStyle::Expert}, {true, ComputerStyle::Random}})
          .recorded;
  // A two-byte UTF-8 letter, a quote and a backslash: the quote and the backslash have to be
  // escaped in JSON, the letter does not. Several bad cases look for these very bytes.
  g.setup.players[0].PlayerName = "Zo\xC3\xAB \"Q\\";
  g.startedAt = 1767225600000;
  g.endedAt = 1767226800000;
  g.coached[0] = true;
  // Each action gets a time of its own, 1000 after the one before, so a lost or misplaced time
  // shows up in the comparison.
  for (size_t i = 0; i < g.actions.size(); ++i) g.actions[i].at = g.startedAt + static_cast<int64_t>(i) * 1000;
  return g;
}

// The sizes are checked with ASSERT because the loops index both games. A failed ASSERT leaves
// this helper, not the calling test. The games' ids are not compared.
void expectSameGame(const RecordedGame& a, const RecordedGame& b) {
  EXPECT_EQ(a.setup.gameVersion, b.setup.gameVersion);
  EXPECT_EQ(a.setup.playTo, b.setup.playTo);
  EXPECT_EQ(a.setup.breakIn, b.setup.breakIn);
  EXPECT_EQ(a.setup.sortDice, b.setup.sortDice);
  ASSERT_EQ(a.setup.players.size(), b.setup.players.size());
  for (size_t s = 0; s < a.setup.players.size(); ++s) {
    EXPECT_EQ(a.setup.players[s].PlayerName, b.setup.players[s].PlayerName);
    EXPECT_EQ(a.setup.players[s].PlayerIsComputer, b.setup.players[s].PlayerIsComputer);
    EXPECT_EQ(a.setup.players[s].PlayerStyle, b.setup.players[s].PlayerStyle);
    EXPECT_EQ(a.setup.players[s].PlayerScore, b.setup.players[s].PlayerScore);
  }
  EXPECT_EQ(a.coached, b.coached);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.startedAt, b.startedAt);
  EXPECT_EQ(a.endedAt, b.endedAt);
  ASSERT_EQ(a.actions.size(), b.actions.size());
  for (size_t i = 0; i < a.actions.size(); ++i) {
    EXPECT_TRUE(a.actions[i].samePlay(b.actions[i])) << "action " << i + 1;
    // Marks and times have their own expectations besides samePlay, so a failure tells which of
    // them differs.
    EXPECT_EQ(a.actions[i].marks, b.actions[i].marks) << "action " << i + 1;
    EXPECT_EQ(a.actions[i].at, b.actions[i].at) << "action " << i + 1;
  }
  // Once both are known to have an end or both to lack one, testing a.end is enough before reading
  // either.
  ASSERT_EQ(a.end.has_value(), b.end.has_value());
  if (a.end) {
    EXPECT_EQ(a.end->finalScores, b.end->finalScores);
    EXPECT_EQ(a.end->winner, b.end->winner);
    EXPECT_EQ(a.end->wentOut, b.end->wentOut);
  }
}

TEST(GameFile, AGameReadsBackAsItWasWrittenAndReplaysThroughTheRules) {
  const RecordedGame game = seededGame();
  const std::string text = history::gameFileText(game);
  EXPECT_THAT(text, HasSubstr("\"format\": \"tumblepip-game\""));
  EXPECT_THAT(text, HasSubstr("\"version\": 1"));
  // In the file the quote is written as \" and the backslash as \\, while the two bytes of the
  // letter stand as they are.
  EXPECT_THAT(text, HasSubstr("\"name\": \"Zo\xC3\xAB \\\"Q\\\\\""));
  const RecordedGame read = history::readGameFile(text);
  expectSameGame(read, game);
  // Writing the read game again must give the same text, which also covers whatever expectSameGame
  // does not compare.
  EXPECT_EQ(history::gameFileText(read), text);
  EXPECT_EQ(history::checkGame(read), "");
  // If the marks were all 0, their comparison would also pass for a reader that drops them.
  bool anyMarks = false;
  for (const journal::RecordedAction& a : read.actions) anyMarks = anyMarks || a.marks != 0;
  EXPECT_TRUE(anyMarks) << "the computer players' marks go with the file";

  // An abandoned game goes too, without an end, and replays as far as it goes.
  RecordedGame cut = game;
  cut.status = journal::GameStatus::Abandoned;
  cut.end.reset();
  // The game must have at least 60 actions: resize would fill a shorter one up with default
  // actions. Status and end change along with the length, because only a finished game may have an
  // end.
  cut.actions.resize(60);
  const RecordedGame readCut = history::readGameFile(history::gameFileText(cut));
  expectSameGame(readCut, cut);
  EXPECT_EQ(history::checkGame(readCut), "");

  RecordedGame playing = cut;
  playing.status = journal::GameStatus::Playing;
  // A game still being played is refused on writing, before there is a file.
  EXPECT_THROW(history::gameFileText(playing), GameFileError);
}

TEST(GameFile, AJournalsGameIsExportedWholeAndLoadedFromItsFile) {
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  auto journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
  ASSERT_TRUE(journal);
  const test::TalliedGame played = test::playMixedGame(
      9, {{false, ComputerStyle::Normal}, {true, ComputerStyle::Genius}}, 10000, 1000, journal.get());
  // Loaded from the journal by its id, so the export is checked with what the database kept and
  // not with the copy in memory.
  const RecordedGame game = journal->load(played.recorded.id);
  const std::string file = folder.file("game.json");
  history::saveGameFile(game, file);
  const RecordedGame loaded = history::loadGameFile(file);
  expectSameGame(loaded, game);
  EXPECT_EQ(history::checkGame(loaded), "");
  // Over an older file, through a temporary beside it.
  history::saveGameFile(seededGame(), file);
  // The older file held a different game with other players, so anything left of it would show
  // here.
  expectSameGame(history::loadGameFile(file), seededGame());
  // The journal shares this folder, so its database and the files SQLite puts beside it are
  // expected. Any other name would be a temporary that saving failed to remove.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "game.json" || name.starts_with("journal.sqlite")) << name << " left behind";
  }

  // Saving does not create a missing folder; it throws.
  EXPECT_THROW(history::saveGameFile(game, folder.file("missing/game.json")), GameFileError);
}

// A game file's text made from a good one.
struct BadFile {
  // Also the last part of the test's name, so it has to be unique in the table and made of letters
  // and digits, without blanks.
  const char* name;
  // Takes the text of a good file and returns the bad one.
  std::function<std::string(std::string)> make;
  const char* problem;  // part of the message
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages;
// without it the struct would appear as raw bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

// Changes the first occurrence only. A search text that is not there throws, since the case would
// otherwise go on with an unchanged, good file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the file");
  return text.replace(at, from.size(), to);
}

// The file with every occurrence of the first action's text changed.
std::function<std::string(std::string)> change(std::string from, std::string to) {
  // The texts are captured by value because the function is kept in the table and called long
  // after change has returned.
  return [from, to](std::string text) { return replaced(std::move(text), from, to); };
}

// For cases that have nothing in common with a good file: the text passed in is ignored.
std::function<std::string(std::string)> whole(std::string text) {
  return [text](const std::string&) { return text; };
}

class MalformedGameFile : public ::testing::TestWithParam<BadFile> {};

// FAIL leaves the test by returning, so the catch does not see it. An exception of another type is
// not caught here and fails the test too, so a bad file has to be reported as GameFileError.
TEST_P(MalformedGameFile, IsRefusedWithAClearMessage) {
  const BadFile& c = GetParam();
  const std::string text = c.make(history::gameFileText(seededGame()));
  try {
    history::readGameFile(text);
    FAIL() << "read without a complaint";
  } catch (const GameFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr(c.problem));
  }
}

// The start of the first roll up to its list of faces. Text put behind it becomes the first die:
// "7, " adds a face that does not exist, and "1, " makes seven dice out of six.
const std::string kFirstRoll = "{\"seat\": 0, \"kind\": \"roll\", \"faces\": [";

// Each case changes one thing, so that the message can be tied to it. Where a change breaks two
// rules, the expected text shows which is reported: renaming "players" gives an unknown field, not
// a missing one. The position in front of a message is checked only for the first two cases, whose
// whole text is known here.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedGameFile,
    ::testing::Values(
        BadFile{"Empty", whole(""), "line 1, column 1: the text ends where a value should be"},
        BadFile{"NotJson", whole("Ann won, 5000 to 300"), "line 1, column 1: this is not a JSON value"},
        BadFile{"ATopLevelList", whole("[1, 2]"), "expected an object"},
        BadFile{"CutShort", [](std::string text) { return text.substr(0, text.size() / 2); }, "ends"},
        BadFile{"SomethingAfterIt", [](std::string text) { return text + "{}"; }, "goes on after its end"},
        BadFile{"AnotherFormat", change("tumblepip-game", "spreadsheet"), "not a Tumblepip game file"},
        BadFile{"ANewerVersion", change("\"version\": 1", "\"version\": 2"), "newer Tumblepip"},
        BadFile{"VersionZero", change("\"version\": 1", "\"version\": 0"), "no game file version 0"},
        BadFile{"AnUnknownField", change("\"target\"", "\"cheat\": 1, \"target\""), "\"cheat\" is no field of the game"},
        BadFile{"AFieldTwice", change("\"target\": 5000", "\"target\": 5000, \"target\": 5000"), "given twice"},
        BadFile{"NoPlayers", change("\"players\"", "\"people\""), "\"people\" is no field"},
        BadFile{"NoTarget", change("\"target\": 5000,", ""), "the game has no \"target\""},
        BadFile{"AnotherTarget", change("\"target\": 5000", "\"target\": 6000"), "5000 or 10000 points, not 6000"},
        BadFile{"AnotherBreakIn", change("\"break_in\": 500", "\"break_in\": 700"), "500 or 1000 points, not 700"},
        BadFile{"ANameTooLong", change("Zo\xC3\xAB \\\"Q\\\\", "Fifteen letters"), "at most 14 characters"},
        BadFile{"ANameWithTheSign", change("Zo\xC3\xAB", "Zo\xC2\xA4"), "may not hold"},
        BadFile{"ANameWithALineBreak", change("Zo\xC3\xAB", "Zo\\n"), "may not hold"},
        BadFile{"ANameNotUtf8", change("Zo\xC3\xAB", "Zo\xC3("), "not valid UTF-8"},
        BadFile{"ANameOverlong", change("Zo\xC3\xAB", "Zo\xC0\xAF"), "not valid UTF-8"},
        BadFile{"HalfACharacter", change("Zo\xC3\xAB", "Zo\\ud800"), "half a character"},
        BadFile{"AControlCharacter", change("Zo\xC3\xAB", "Zo\t"), "control character"},
        BadFile{"AnUnknownStyle", change("\"style\": 8", "\"style\": 9"), "a style must be from 1 to 8, not 9"},
        BadFile{"OnePlayer",
                [](std::string text) {
                  // From a place inside Bo's line back to the line feed before it, plus one: the
                  // start of that line. Together with the start of the line after Cy's, this marks
                  // the two players to cut out.
                  const size_t bo = text.rfind('\n', text.find("{\"name\": \"Bo\"")) + 1;
                  const size_t afterCy = text.find('\n', text.find("{\"name\": \"Cy\"")) + 1;
                  text.erase(bo, afterCy - bo);
                  // The first player is now the last of the list, and JSON allows no comma there.
                  // The search runs backwards from the cut and so finds the end of that player's
                  // line.
                  return text.replace(text.rfind("},\n", bo), 3, "}\n");
                },
                "2 to 8 players, this one 1"},
        BadFile{"NinePlayers",
                [](std::string text) {
                  // Ends in a comma and a blank, so nine copies can stand in front of the players
                  // already in the list, and the text stays valid JSON.
                  const std::string ann = "{\"name\": \"A\", \"computer\": false, \"style\": 1}, ";
                  std::string nine;
                  for (int i = 0; i < 9; ++i) nine += ann;
                  return replaced(text, "\"players\": [\n", "\"players\": [\n" + nine);
                },
                "at most 8 players"},
        BadFile{"AFaceOfSeven", change(kFirstRoll, kFirstRoll + "7, "), "a face must be from 1 to 6, not 7"},
        BadFile{"SevenDice", change(kFirstRoll, kFirstRoll + "1, "), "more than six dice"},
        BadFile{"NoDice", change("\"faces\": [", "\"faces\": [], \"x\": ["), "no dice"},
        BadFile{"AFraction", change("\"target\": 5000", "\"target\": 5000.0"), "only whole numbers"},
        BadFile{"AnExponent", change("\"target\": 5000", "\"target\": 5e3"), "only whole numbers"},
        BadFile{"AHugeNumber", change("\"target\": 5000", "\"target\": 50000000000000000000"), "too large"},
        BadFile{"ALeadingZero", change("\"target\": 5000", "\"target\": 05000"), "may not begin with 0"},
        BadFile{"ANegativeScore", change("\"turn_score\": 0", "\"turn_score\": -50"), "from 0 to 1000000"},
        BadFile{"AStringForANumber", change("\"target\": 5000", "\"target\": \"5000\""), "expected a number"},
        BadFile{"ARollWithACode", change("\"kind\": \"roll\",", "\"kind\": \"roll\", \"code\": \"a\","),
                "has a \"code\", which does not belong to it"},
        BadFile{"ASetAsideWithoutPoints",
                [](std::string text) {
                  const size_t at = text.find("\"kind\": \"set_aside\"");
                  const size_t points = text.find(", \"points\": ", at);
                  // The search starts two characters on, behind the comma that opens the field,
                  // and finds the one that closes it. Erasing up to there leaves a single comma
                  // between the neighbouring fields.
                  const size_t end = text.find(',', points + 2);
                  return text.erase(points, end - points);
                },
                "has no \"points\""},
        BadFile{"AnUnknownKind", change("\"kind\": \"roll\"", "\"kind\": \"reroll\""), "no kind of action"},
        BadFile{"AnUnknownCode", change("\"code\": \"", "\"code\": \"0"), "is no scoring code"},
        BadFile{"ASeatTheGameLacks", change("{\"seat\": 0,", "{\"seat\": 5,"), "played by seat 6 of a game of 3"},
        BadFile{"ASeatBeyondEight", change("{\"seat\": 0,", "{\"seat\": 8,"), "a seat must be from 0 to 7"},
        BadFile{"FinishedWithoutAnEnd",
                [](std::string text) { return text.substr(0, text.find(",\n  \"end\"")) + "\n}\n"; },
                "a finished game has an \"end\""},
        BadFile{"AbandonedWithAnEnd", change("\"status\": \"finished\"", "\"status\": \"abandoned\""),
                "only a finished game has an \"end\""},
        BadFile{"StillPlaying", change("\"status\": \"finished\"", "\"status\": \"playing\""),
                "a finished or an abandoned game"},
        BadFile{"TooManyFinalScores", change("\"final_scores\": [", "\"final_scores\": [1, 2, 3, "),
                "6 final scores for 3 players"},
        BadFile{"DeeplyNested",
                [](std::string text) {
                  // The first bracket stands where a player's object should begin, and that is
                  // what the expected message is about, not the depth of 100000. The closing
                  // brackets go at the end of the text.
                  return replaced(text, "\"players\": [", "\"players\": [" + std::string(100000, '[')) +
                         std::string(100000, ']');
                },
                "expected an object"},
        BadFile{"TooManyActions",
                [](std::string text) {
                  // One action more than the bound of 100000, put in front of the real ones. At 57
                  // bytes each they come to about 5.7 million bytes, far below the 17 MB of the
                  // next case, so the number of actions is reported and not the size.
                  const std::string pass = "{\"seat\": 0, \"kind\": \"pass\", \"turn_score\": 0, \"total\": 0},";
                  std::string many;
                  many.reserve(pass.size() * 100001);
                  for (int i = 0; i < 100001; ++i) many += pass;
                  return replaced(text, "\"actions\": [\n", "\"actions\": [\n" + many);
                },
                "at most 100000 actions"},
        BadFile{"TooLarge", [](std::string text) { return text + std::string(17 * 1024 * 1024, ' '); },
                "larger than a game file can be"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GameFile, ErrorsNameTheLineAndColumnWhereTheyAre) {
  // Lines and columns count from 1. In the fourth line two blanks, the eight characters of
  // "target" with its quotes, a colon and a blank take up columns 1 to 12, so the bracket is at
  // column 13.
  const std::string text = "{\n  \"format\": \"tumblepip-game\",\n  \"version\": 1,\n  \"target\": [5000]\n}\n";
  try {
    history::readGameFile(text);
    FAIL();
  } catch (const GameFileError& e) {
    EXPECT_STREQ(e.what(), "line 4, column 13: expected a number");
  }
}

// A well-formed file whose actions are not what the rules do.
struct RuleBreak {
  const char* name;
  // Changes the recorded game and not its text, so the writer still produces a well-formed file
  // and the fault lies in the play alone.
  std::function<void(RecordedGame&)> tamper;
  // Part of the message that checkGame returns.
  const char* problem;
};

void PrintTo(const RuleBreak& c, std::ostream* out) { *out << c.name; }

class RuleBreakingGameFile : public ::testing::TestWithParam<RuleBreak> {};

// Returns a reference into the game, so a change made through it stays. A game without such an
// action throws, as the case would otherwise test nothing.
journal::RecordedAction& first(RecordedGame& g, journal::ActionKind kind) {
  for (journal::RecordedAction& a : g.actions) {
    if (a.kind == kind) return a;
  }
  throw std::logic_error("no such action");
}

// readGameFile must accept the file: an exception from it fails the test. The game is refused only
// by the replay in checkGame, whose message names the broken rule.
TEST_P(RuleBreakingGameFile, ReadsButDoesNotReplay) {
  RecordedGame g = seededGame();
  GetParam().tamper(g);
  const RecordedGame read = history::readGameFile(history::gameFileText(g));
  EXPECT_THAT(history::checkGame(read), HasSubstr(GetParam().problem));
}

// The changes keep to what the reader accepts. ARollThatFarkles uses the faces 234462, which have
// no 1, no 5 and no three alike, so the recorded play cannot go on from there. AnotherWinner takes
// the remainder by 3 to stay with a seat of the game: after seat 2 comes seat 0.
INSTANTIATE_TEST_SUITE_P(
    Files, RuleBreakingGameFile,
    ::testing::Values(
        RuleBreak{"MorePointsForASetAside",
                  [](RecordedGame& g) { first(g, journal::ActionKind::SetAside).points += 50; }, "by the rules"},
        RuleBreak{"ARollThatFarkles", [](RecordedGame& g) { first(g, journal::ActionKind::Roll).faces = "234462"; },
                  "is not what the rules do there: they make Zo"},
        RuleBreak{"ANonScoringDieSetAside",
                  [](RecordedGame& g) {
                    // A set-aside moved to a die of its roll that scores nothing.
                    std::string faces;
                    // Goes through the actions with the latest roll in hand, because a set-aside
                    // gives a place in that roll and not the face itself.
                    for (journal::RecordedAction& a : g.actions) {
                      if (a.kind == journal::ActionKind::Roll) faces = a.faces;
                      if (a.kind != journal::ActionKind::SetAside) continue;
                      // A roll may have fewer than six dice; the places behind them stay kNoDie.
                      std::array<int16_t, 6> values{kNoDie, kNoDie, kNoDie, kNoDie, kNoDie, kNoDie};
                      // Faces are stored as digits, so '4' - '0' gives 4.
                      for (size_t i = 0; i < faces.size(); ++i) values[i] = static_cast<int16_t>(faces[i] - '0');
                      const auto codes = scoreRoll(values, static_cast<uint8_t>(faces.size()));
                      for (size_t i = 0; i < faces.size(); ++i) {
                        // The first die that scores nothing becomes the one set aside. If each die
                        // of the roll scores, the search goes on to the next set-aside.
                        if (codes[i].isNothing()) {
                          a.place = static_cast<int8_t>(i);
                          return;
                        }
                      }
                    }
                  },
                  "which scores nothing there by the rules"},
        RuleBreak{"ABankBeforeAnyRoll",
                  [](RecordedGame& g) {
                    journal::RecordedAction bank;
                    bank.kind = journal::ActionKind::Bank;
                    g.actions.insert(g.actions.begin(), bank);
                    // The new action pushes the others back by one, so they are numbered from 1
                    // again. The bank itself is then the only thing wrong with the game.
                    for (size_t i = 0; i < g.actions.size(); ++i) g.actions[i].number = static_cast<int32_t>(i + 1);
                  },
                  "not allowed there by the rules"},
        RuleBreak{"AnotherWinner", [](RecordedGame& g) { g.end->winner = (g.end->winner + 1) % 3; },
                  "wins by the rules"},
        RuleBreak{"OtherFinalScores", [](RecordedGame& g) { g.end->finalScores[0] += 50; }, "final scores"},
        RuleBreak{"TheLastTurnMissing", [](RecordedGame& g) { g.actions.resize(g.actions.size() - 3); },
                  "does not end with its last action"},
        RuleBreak{"AnActionAfterTheEnd",
                  [](RecordedGame& g) {
                    // A copy of the game's first action, given the number after the last one and
                    // the seat that went out. The number is worked out before push_back, hence the
                    // + 1.
                    journal::RecordedAction roll = g.actions.front();
                    roll.number = static_cast<int32_t>(g.actions.size() + 1);
                    roll.seat = g.end->wentOut;
                    g.actions.push_back(roll);
                  },
                  "after the end of the game"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GameFile, AFileThatIsNoGameFileIsRefusedBeforeItIsRead) {
  test::TempFolder folder;
  // The message has to name the file, so that a player can tell which one was meant.
  EXPECT_THAT([&] { history::loadGameFile(folder.file("none.json")); },
              testing::ThrowsMessage<GameFileError>(HasSubstr("none.json: no such file")));
  // A folder can exist and still not be a game file, and it gets the same type of error.
  EXPECT_THROW(history::loadGameFile(folder.path()), GameFileError);
  // A file larger than any game file is not read at all.
  const std::string big = folder.file("big.json");
  folder.write("big.json", "{");
  // Extends the file to 64 MB without writing its content. It begins with "{", so reading it would
  // bring a complaint about the JSON; the message about the size shows that the size is looked at
  // first.
  std::filesystem::resize_file(big, 64ull * 1024 * 1024);
  EXPECT_THAT([&] { history::loadGameFile(big); },
              testing::ThrowsMessage<GameFileError>(HasSubstr("larger than a game file can be")));
  folder.write("bad.json", "{\"format\": 7}");
  // An error inside the text gets the file's name in front of its position. The 7 is at column 12,
  // behind the brace, the eight characters of "format" with its quotes, the colon and a blank.
  EXPECT_THAT([&] { history::loadGameFile(folder.file("bad.json")); },
              testing::ThrowsMessage<GameFileError>(HasSubstr("bad.json: line 1, column 12: expected a text")));
}

}  // namespace
}  // namespace tp
