// The game journal at start-up: opened once the window is on screen and
// before the welcome window, kept by the program for the flow and the windows
// that read it; a damaged one set aside with one message, one that cannot be
// kept told once while the games go on unrecorded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "journal/journal.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

using ::testing::HasSubstr;

TEST(JournalAtStartUp, OpensAfterTheFirstPaintAndBeforeTheWelcome) {
  AppFixture f;
  EXPECT_EQ(f.journal(), nullptr) << "the first screen does not wait for the journal";
  EXPECT_EQ(f.welcomeRequests, 0) << "the welcome waits for the journal";
  f.finishStartUp();
  ASSERT_NE(f.journal(), nullptr);
  EXPECT_EQ(f.journal()->file(), f.dataFile("journal.sqlite"));
  EXPECT_EQ(f.flow().journal(), f.journal());
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("journal.sqlite")));
  EXPECT_EQ(f.welcomeRequests, 1);
  EXPECT_TRUE(f.prompts.shown.empty()) << "a new journal says nothing";
}

TEST(JournalAtStartUp, ADamagedJournalIsSetAsideWithOneMessageAndANewOneStarted) {
  AppFixture f([](const TempFolder& data) {
    std::filesystem::create_directories(data.path() + "/Tumblepip");
    data.write("Tumblepip/journal.sqlite",
               std::string("SQLite format 3") + std::string(1, '\0') + std::string(4080, 'x'));
  });
  f.finishStartUp();
  ASSERT_NE(f.journal(), nullptr);
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_THAT(f.prompts.shown[0].text, HasSubstr("journal.sqlite.damaged-"));
  EXPECT_EQ(f.prompts.shown[0].title, "Tumblepip");
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(f.userData()))
    setAside |= entry.path().filename().string().starts_with("journal.sqlite.damaged-");
  EXPECT_TRUE(setAside);
  EXPECT_EQ(f.welcomeRequests, 1) << "the game always starts";
}

TEST(JournalAtStartUp, AJournalInUseIsToldOnceAndTheGamesGoUnrecorded) {
  // Another copy of the game holds the journal.
  ScriptedPrompts quiet;
  std::unique_ptr<journal::Journal> other;
  AppFixture f([&](const TempFolder& data) {
    std::filesystem::create_directories(data.path() + "/Tumblepip");
    other = journal::Journal::open(journal::Journal::fileIn(data.path() + "/Tumblepip"), quiet);
  });
  ASSERT_NE(other, nullptr);
  f.finishStartUp();
  EXPECT_EQ(f.journal(), nullptr);
  EXPECT_EQ(f.flow().journal(), nullptr);
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_THAT(f.prompts.shown[0].text, HasSubstr("not recorded"));
  EXPECT_EQ(f.welcomeRequests, 1);
}

}  // namespace
}  // namespace tp::test
