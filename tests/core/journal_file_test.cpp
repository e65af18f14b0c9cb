// The journal's database file: how it is made, what happens to one that is
// damaged, foreign, newer or in use, writes that fail, and journals of an
// earlier schema brought up to date.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/replay.h"
#include "journal/schema.h"
#include "journal/sqlite.h"
#include "platform/file_io.h"
#include "support/mixed_table.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

namespace fs = std::filesystem;
using journal::Journal;

// The file is streamed whole into a string. A name that cannot be opened gives an empty string and
// no error, so it shows up only in the expectations on the journal built from it.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TUMBLEPIP_TEST_FIXTURES) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A journal made from the SQL of a fixture.
void journalFromFixture(const std::string& file, const std::string& name) {
  // The connection is a local, so it is gone when this returns and the test can open the file
  // itself.
  journal::Database db(file);
  db.execute(fixture(name));
}

// Records one whole seeded game of two computer players.
int64_t recordGame(Journal& j, uint32_t seed) {
  // The order matters: the setup is taken once the table has started, the recorder is attached
  // before play so that it hears the first event, and finish gets the state the game ended in.
  test::MixedTable table(seed);
  table.start({{true, ComputerStyle::Normal}, {true, ComputerStyle::Fearless}});
  auto recorder = j.begin(journal::setupOf(table.state, table.options, "1.0.0"));
  table.recordTo(recorder.get());
  table.play();
  recorder->finish(table.state);
  return recorder->game();
}

// Binary mode keeps the bytes as stored, which the comparison of a damaged file with its copy
// relies on.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Truncating replaces whatever was there. The stream closes on return, so the next reader finds
// the complete contents.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A real journal holding `games` finished games, closed.
void makeJournal(const std::string& file, int games) {
  // Messages shown while the journal is being built go to these prompts, so they do not count
  // among those the test checks.
  test::ScriptedPrompts quiet;
  auto j = Journal::open(file, quiet);
  // A fatal assertion returns from this function alone; the caller goes on. It also requires the
  // function to return void.
  ASSERT_TRUE(j);
  // Seeds run from 1, so three games use seeds 1, 2 and 3.
  for (int g = 0; g < games; ++g) recordGame(*j, static_cast<uint32_t>(g + 1));
}

// GoogleTest makes a new fixture object for each test, so each starts with its own folder and its
// own list of shown messages.
class JournalFolder : public ::testing::Test {
 protected:
  std::string file() const { return Journal::fileIn(folder.path()); }
  // The name is worked out from the clock at each call. The attempt tells apart copies made on one
  // day: 1 is the first, 2 the one made when that name is taken.
  std::string copyName(int attempt = 1) const { return damagedCopyName(file(), std::time(nullptr), attempt); }
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
};

TEST_F(JournalFolder, ANewJournalIsAWalDatabaseOfThisSchemaMarkedAsAJournal) {
  {
    // The inner block bounds the journal's life: the write-ahead log must exist while it is open
    // and be gone once it has closed.
    auto j = Journal::open(file(), prompts);
    ASSERT_TRUE(j);
    recordGame(*j, 3);
    EXPECT_TRUE(fs::exists(file() + "-wal"));
    // The connection keeps the write-ahead index in its own memory.
    EXPECT_FALSE(fs::exists(file() + "-shm"));
  }
  EXPECT_TRUE(prompts.shown.empty());
  // A clean close folds the write-ahead log back into the file.
  EXPECT_FALSE(fs::exists(file() + "-wal"));
  // SQLite stores WAL mode, user_version and application_id in the database file itself, so a
  // fresh connection reads back what the journal left there.
  journal::Database db(file());
  EXPECT_EQ(db.textOf("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db.integerOf("PRAGMA user_version"), journal::schemaVersion());
  EXPECT_EQ(db.integerOf("PRAGMA application_id"), journal::kApplicationId);
  EXPECT_EQ(db.integerOf("SELECT count(*) FROM games WHERE status = 'finished'"), 1);
}

TEST_F(JournalFolder, ForeignKeysHoldAndAFailedWriteIsToldOnceWhileTheGameGoesOn) {
  auto j = Journal::open(file(), prompts);
  ASSERT_TRUE(j);
  test::MixedTable table(9);
  table.start({{false, ComputerStyle::Normal}, {false, ComputerStyle::Normal}});
  auto recorder = j->begin(journal::setupOf(table.state, table.options, "1.0.0"));
  // An action by a seat the game does not have breaks the key to the seats.
  PlayEvent stray;
  // Two players sit at seats 0 and 1, so seat 5 has no row to refer to. SQLite checks foreign keys
  // only on a connection that has them switched on, so the refusal also shows that the journal's
  // connection does.
  stray.kind = PlayEvent::Kind::Pass;
  stray.seat = 5;
  recorder->played(stray);
  EXPECT_FALSE(recorder->recording());
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_NE(prompts.shown[0].text.find("cannot record the game"), std::string::npos) << prompts.shown[0].text;
  // The whole game now runs through the recorder that has already failed. It must neither show a
  // second message nor write actions after the hole.
  table.recordTo(recorder.get());
  table.play();
  EXPECT_TRUE(table.over());
  EXPECT_EQ(prompts.shown.size(), 1u);
  // The game's record has a hole: it is not offered for resuming.
  const journal::RecordedGame kept = j->load(recorder->game());
  EXPECT_TRUE(kept.actions.empty());
  EXPECT_EQ(kept.status, journal::GameStatus::Abandoned);
  EXPECT_EQ(j->unfinishedGame(), std::nullopt);
}

// What lies at journal.sqlite when the game starts.
struct DamageCase {
  // This becomes the last part of the test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::function<void(const std::string& file)> make;
  const char* reason;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// JournalFolder already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedJournal : public JournalFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedJournal, IsSetAsideWithOneMessageAndANewJournalStarts) {
  const DamageCase& c = GetParam();
  c.make(file());
  // Both the kind and the contents must be read before opening, because opening moves whatever
  // lies there. A folder has no bytes to compare, so for it only the copy's existence is checked.
  const bool isFile = fs::is_regular_file(file());
  const std::string before = isFile ? readFile(file()) : std::string();

  auto j = Journal::open(file(), prompts);
  ASSERT_TRUE(j);
  ASSERT_EQ(prompts.shown.size(), 1u);
  const std::string& message = prompts.shown[0].text;
  EXPECT_NE(message.find(copyName()), std::string::npos) << message;
  EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  EXPECT_EQ(prompts.shown[0].title, "Tumblepip");
  ASSERT_TRUE(fs::exists(copyName()));
  if (isFile) {
    EXPECT_EQ(readFile(copyName()), before);
  }
  // The game starts, and its journal works.
  EXPECT_EQ(j->unfinishedGame(), std::nullopt);
  const int64_t game = recordGame(*j, 4);
  // The list holds just the game recorded here, so nothing came over from the file set aside.
  EXPECT_EQ(j->finishedGames(), std::vector<int64_t>{game});
}

// Bytes of one of a journal's b-tree pages overwritten: the integrity check finds them.
void scribbleOverAPage(const std::string& file) {
  makeJournal(file, 3);
  std::string bytes = readFile(file);
  // The writes below need these offsets to exist; a shorter file ends the helper before it is
  // touched.
  ASSERT_GT(bytes.size(), 4u * 4096);
  // With 4096-byte pages this covers offsets 8192 to 8255, the start of the third page, where a
  // b-tree page keeps its header. The values run 0, 37, 74 and so on, and 0 is no valid page type.
  // The first page stays whole, so the file still passes for a database until its pages are
  // checked.
  for (size_t i = 2 * 4096; i < 2 * 4096 + 64; ++i) bytes[i] = static_cast<char>(i * 37);
  writeFile(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedJournal,
    ::testing::Values(
        DamageCase{"Text", [](const std::string& f) { writeFile(f, std::string(5000, 'x')); }, "not a database"},
        DamageCase{"Zeros", [](const std::string& f) { writeFile(f, std::string(8192, '\0')); }, "not a database"},
        DamageCase{"CutShort",
                   [](const std::string& f) {
                     makeJournal(f, 3);
                     // The first page, with the database header, survives the cut, so the file
                     // still looks like SQLite but lacks pages its header counts.
                     fs::resize_file(f, fs::file_size(f) / 2);
                   },
                   "damaged"},
        DamageCase{"PageOverwritten", scribbleOverAPage, "damaged"},
        DamageCase{"AnotherProgramsDatabase",
                   [](const std::string& f) {
                     // This is a sound SQLite file with a table of its own, so the reason given
                     // must be whose file it is, not damage.
                     journal::Database db(f);
                     db.execute("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
                   },
                   "not a game journal"},
        DamageCase{"ANewerSchema",
                   [](const std::string& f) {
                     // The journal is closed before the second connection opens it. Nothing but
                     // the version number changes, so that alone must cause the refusal.
                     makeJournal(f, 1);
                     journal::Database db(f);
                     db.execute("PRAGMA user_version = 99");
                   },
                   "schema version 99"},
        DamageCase{"AFolder", [](const std::string& f) { fs::create_directory(f); }, "not a file"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(JournalFolder, ItsWriteAheadFilesGoAsideWithItAndAnEarlierCopyIsNeverOverwritten) {
  writeFile(file(), "first damage");
  // SQLite pairs a log with its database by name. A log left behind would lie beside the new
  // journal as if it belonged to it, and a copy needs its own log under the copy's name.
  writeFile(file() + "-wal", "its log");
  writeFile(file() + "-shm", "its index");
  // The returned journal is a temporary that dies with this statement, so the new file is closed
  // before the test removes it further down.
  ASSERT_TRUE(Journal::open(file(), prompts));
  EXPECT_EQ(readFile(copyName()), "first damage");
  EXPECT_EQ(readFile(copyName() + "-wal"), "its log");
  EXPECT_EQ(readFile(copyName() + "-shm"), "its index");

  // The same day again: a second copy beside the first.
  fs::remove(file());
  writeFile(file(), "second damage");
  ASSERT_TRUE(Journal::open(file(), prompts));
  EXPECT_EQ(readFile(copyName()), "first damage");
  EXPECT_EQ(readFile(copyName(2)), "second damage");
  EXPECT_EQ(prompts.shown.size(), 2u);
}

TEST_F(JournalFolder, ACompanionLeftFromAnEarlierCopyIsNeverOverwritten) {
  // Here the copy's own name is free but its log's name is taken. The damaged file still goes to
  // the first name, and the older log keeps its contents.
  writeFile(copyName() + "-wal", "an earlier copy's log");
  writeFile(file(), "damage");
  writeFile(file() + "-wal", "its log");
  ASSERT_TRUE(Journal::open(file(), prompts));
  EXPECT_EQ(readFile(copyName()), "damage");
  EXPECT_EQ(readFile(copyName() + "-wal"), "an earlier copy's log");
  // Nothing of the old file stays beside the new journal.
  EXPECT_FALSE(fs::exists(file() + "-wal") && readFile(file() + "-wal") == "its log");
}

TEST_F(JournalFolder, ASecondCopyOfTheGameFindsItInUseAndSetsNothingAside) {
  auto first = Journal::open(file(), prompts);
  ASSERT_TRUE(first);
  const int64_t game = recordGame(*first, 5);
  // The first journal is still open here. A file in use must be told apart from a damaged one: no
  // journal is returned, one message is shown, and the file stays where it is.
  auto second = Journal::open(file(), prompts);
  EXPECT_FALSE(second);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_NE(prompts.shown[0].text.find("in use by another copy"), std::string::npos) << prompts.shown[0].text;
  EXPECT_FALSE(fs::exists(copyName()));
  EXPECT_EQ(first->finishedGames(), std::vector<int64_t>{game});
}

TEST_F(JournalFolder, AFolderThatCannotHoldItMeansNoJournalAndOneMessage) {
  // The parent folder does not exist, and opening must not create it, as the last expectation
  // checks.
  const std::string nowhere = folder.file("missing/journal.sqlite");
  EXPECT_FALSE(Journal::open(nowhere, prompts));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_NE(prompts.shown[0].text.find("cannot be kept"), std::string::npos) << prompts.shown[0].text;
  EXPECT_FALSE(fs::exists(folder.file("missing")));
}

TEST_F(JournalFolder, TheLabsStrictOpeningRefusesADamagedFileAndLeavesItAlone) {
  writeFile(file(), "not a journal");
  // This opening takes no prompts, so its failure reaches the caller as an exception.
  EXPECT_THROW(Journal::openStrict(file()), journal::JournalError);
  EXPECT_EQ(readFile(file()), "not a journal");
  EXPECT_FALSE(fs::exists(copyName()));
}

TEST_F(JournalFolder, AJournalOfTheFirstSchemaReadsReplaysAndResumes) {
  journalFromFixture(file(), "journal_v1.sql");
  auto j = Journal::open(file(), prompts);
  ASSERT_TRUE(j);
  EXPECT_TRUE(prompts.shown.empty());
  const std::vector<int64_t> finished = j->finishedGames();
  ASSERT_EQ(finished.size(), 1u);
  const journal::RecordedGame game = j->load(finished[0]);
  // The bytes C3 AB are one accented letter in UTF-8. With the single and double quotes they show
  // that a name comes through SQL text and the schema steps unchanged.
  EXPECT_EQ(game.setup.players[0].PlayerName, "Zo\xC3\xAB 'Q\"");
  EXPECT_EQ(journal::checkEnd(game, journal::replay(game)), "");

  const auto unfinished = j->unfinishedGame();
  ASSERT_TRUE(unfinished);
  journal::Resumption resumption = j->resume(*unfinished, test::MixedTable::ridiculous());
  ASSERT_TRUE(resumption.resumed) << resumption.problem;
  // The resumed recorder counts on from the actions already in the journal, 14 here, and does not
  // start again at zero.
  EXPECT_EQ(resumption.resumed->recorder->actions(), 14);
}

// A later version's step, tried on a journal of the first.
TEST_F(JournalFolder, AMigrationStepRunsWhole) {
  journalFromFixture(file(), "journal_v1.sql");
  const std::vector<journal::MigrationStep> base(journal::migrationSteps().begin(), journal::migrationSteps().end());
  journal::Database db(file());
  const int64_t actions = db.integerOf("SELECT count(*) FROM actions");

  const int next = journal::schemaVersion() + 1;
  std::vector<journal::MigrationStep> failing = base;
  // The first statement succeeds and the second fails, so the added column must be rolled back
  // along with the step.
  failing.push_back({next, "ALTER TABLE games ADD COLUMN note TEXT; UPDATE no_such_table SET x = 1"});
  EXPECT_THROW(journal::migrate(db, failing), journal::SqliteError);
  // The steps before it ran whole, each in its own transaction.
  EXPECT_EQ(db.integerOf("PRAGMA user_version"), journal::schemaVersion());
  EXPECT_EQ(db.integerOf("SELECT count(*) FROM pragma_table_info('games') WHERE name = 'note'"), 0);

  // This list starts again from the base steps, without the failing one. The database already
  // stands at the current version, so just the new step is left to run.
  std::vector<journal::MigrationStep> later = base;
  later.push_back({next, "ALTER TABLE games ADD COLUMN note TEXT; UPDATE games SET note = 'kept'"});
  journal::migrate(db, later);
  EXPECT_EQ(db.integerOf("PRAGMA user_version"), next);
  // Both of the fixture's games, the finished and the unfinished one, get the note.
  EXPECT_EQ(db.integerOf("SELECT count(*) FROM games WHERE note = 'kept'"), 2);
  EXPECT_EQ(db.integerOf("SELECT count(*) FROM actions"), actions);
  // Nothing runs twice.
  journal::migrate(db, later);
  // Adding the same column again would be an SQLite error, so a repeated step would throw before
  // reaching this check.
  EXPECT_EQ(db.integerOf("PRAGMA user_version"), next);
}

}  // namespace
}  // namespace tp
