// The network's prompts: the hardware question of the first start, the weekly
// and on-demand update check with its outcomes, and a trapped error reaching
// the maker's web host as a form. A real HTTP server on 127.0.0.1 stands in
// for the maker's hosts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <QApplication>
#include <QMenu>
#include <ctime>
#include <filesystem>

#include "diagnostics/crash_report.h"
#include "diagnostics/exception_filter.h"
#include "diagnostics/trap.h"
#include "shell/crash_watch.h"
#include "shell/frm_main.h"
#include "shell/qt_error_host.h"
#include "shell/update_prompts.h"
#include "shell/version.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/error_capture.h"
#include "support/http_test_server.h"
#include "support/settings_file.h"
#include "support/url_recorder.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The tests compare this text whole with what the prompts recorded, so the two spaces after the
// first sentence and the \r\n before the last one count.
constexpr const char* kScanQuestion =
    "To better serve our customers we would like to record the hardware configuration of your computer.  "
    "This information is reported anonymously and contains no personally identifying information.\r\n"
    "May we do this?";
constexpr const char* kCheckQuestion = "Would you like to check for a new version of Tumblepip";
constexpr const char* kNewerOffer =
    "A newer version is available, would you like to go to the web site to download it?";

// Built from the build's own version macros, so the expectations follow a version change without
// an edit here.
std::string runningVersion() {
  return std::to_string(TUMBLEPIP_VERSION_MAJOR) + "." + std::to_string(TUMBLEPIP_VERSION_MINOR) + "." +
         std::to_string(TUMBLEPIP_VERSION_PATCH);
}

// Raises the patch number alone, without a carry: a running 1.2.9 gives 1.2.10, which is newer by
// number although it sorts lower as text.
std::string newerVersion() {
  return std::to_string(TUMBLEPIP_VERSION_MAJOR) + "." + std::to_string(TUMBLEPIP_VERSION_MINOR) + "." +
         std::to_string(TUMBLEPIP_VERSION_PATCH + 1);
}

// Keeps the order in which the boxes came, so a comparison with ElementsAre checks the sequence as
// well as the words.
std::vector<std::string> textsOf(const ScriptedPrompts& prompts) {
  std::vector<std::string> texts;
  for (const auto& shown : prompts.shown) texts.push_back(shown.text);
  return texts;
}

// Goes through the settings object; the tests that want the stored text itself use settingsText or
// settingByHand.
int64_t storedLastCheck(const AppFixture& f) { return f.settings().LastUpdateCheck(); }

// Both of the maker's hosts are one test server while it lives.
struct MakerServer {
  MakerServer() : web("TUMBLEPIP_WEB_HOST", server.hostPort()), update("TUMBLEPIP_UPDATE_HOST", server.hostPort()) {}
  // The body is captured by value because the handler answers requests after this call has
  // returned.
  void serveVersion(const std::string& body) {
    server.respond([body](const HttpRequest&) { return HttpReply::ok(body); });
  }
  // Must stay declared before the two variables: members are built in this order, and both take
  // their value from the server's host and port. They are also undone in reverse, before the
  // server goes.
  HttpTestServer server;
  ScopedEnv web;
  ScopedEnv update;
};

// Answers like ScriptedPrompts, and notes whether the main window was up.
class WatchingPrompts : public ScriptedPrompts {
 public:
  // The cast gives null for any other kind of widget, and the && then skips isVisible. The state
  // is noted before the base class answers, so it is that of the moment the question came up.
  MsgResult messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
    bool mainShown = false;
    for (QWidget* w : QApplication::topLevelWidgets()) mainShown |= qobject_cast<FrmMain*>(w) && w->isVisible();
    mainWindowUp.push_back(mainShown);
    return ScriptedPrompts::messageBox(text, buttons, icon, title);
  }
  // One entry for each message box, in step with the texts in shown.
  std::vector<bool> mainWindowUp;
};

TEST(FirstStart, AsksTheHardwareQuestionOnceBeforeTheMainWindowAndChecksForUpdates) {
  MakerServer maker;
  // Has to be in place before the fixture is built, because the fixture's start already asks for
  // the version.
  maker.serveVersion(runningVersion());
  // Taken before the start and compared with >=, since both times are whole seconds and may be
  // equal.
  const int64_t before = std::time(nullptr);
  AppFixture f({}, AppFixture::Start::First);  // the script answers Yes to every question
  // An ASSERT, because the checks below index the first three boxes.
  ASSERT_THAT(textsOf(f.prompts),
              ElementsAre(kScanQuestion, "Thank You", kCheckQuestion, "You have the latest version."));
  const auto& asked = f.prompts.shown[0];
  EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
  EXPECT_EQ(asked.icon, MsgIcon::Question);
  EXPECT_EQ(asked.title, "Tumblepip");
  EXPECT_EQ(f.prompts.shown[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(f.prompts.shown[2].icon, MsgIcon::Question);
  EXPECT_NE(f.settingsText().find("Scanned=True"), std::string::npos);
  EXPECT_GE(storedLastCheck(f), before);
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("report.txt")));
  // The first start also made the user folder and filled it.
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("Dice/Red.bmp")));

  // The hardware report goes out before the version is asked for, in the order of the questions.
  const std::vector<HttpRequest> requests = maker.server.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].target, "/misc/sys_scanner.php");
  // What was posted is the report file itself, character for character.
  EXPECT_EQ(formFields(requests[0])[0].contents, f.data.read("Tumblepip/report.txt"));
  EXPECT_EQ(requests[1].target, "/qdx_ver.txt");

  // The next start, within the week, asks nothing.
  f.prompts.shown.clear();
  // Without this reset the assignment below would build the second App while the first still
  // lived, since the old one is destroyed only after the new one is made.
  f.app.reset();
  f.app = std::make_unique<App>(AppParts{.prompts = &f.prompts, .pacer = &f.pacer, .dice = &f.dice});
  f.app->Main();
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  // Still the two requests of the first start, as the server counts over the whole test.
  EXPECT_THAT(maker.server.requests(), SizeIs(2));
}

TEST(FirstStart, DecliningWritesTheReportWithoutSendingAndAsksBeforeTheMainWindow) {
  MakerServer maker;
  // A prompts object of our own, to see the main window's state at each question.
  TempFolder data;
  // Declared after the folder it points to, so the redirection is undone before the folder is
  // removed.
  ScopedDataHome home(data.path());
  WatchingPrompts prompts;
  // Answers are queued in the order of the questions: the first No goes to the hardware question,
  // the second to the update check.
  prompts.answerNext(MsgResult::No);  // no hardware report
  prompts.answerNext(MsgResult::No);  // no update check
  GuiTestPacer pacer;
  SeededDice dice;
  const int64_t before = std::time(nullptr);
  {
    // The App lives in a block of its own, so the checks after it also cover whatever it does
    // while it is being destroyed.
    App app(AppParts{.prompts = &prompts, .pacer = &pacer, .dice = &dice});
    app.Main();
    EXPECT_THAT(textsOf(prompts), ElementsAre(kScanQuestion, kCheckQuestion));
    EXPECT_THAT(prompts.mainWindowUp, ElementsAre(false, false));
    // Both stored the moment they were answered.
    const std::string folder = data.file("Tumblepip");
    // Read from the settings folder while the App is still running, so a value saved only at the
    // end of the program would fail here.
    EXPECT_EQ(settingByHand(folder, "Scanned"), "True");
    // A declined weekly check counts as done.
    EXPECT_GE(std::stoll(settingByHand(folder, "LastUpdateCheck", "0")), before);
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  }
  // The report is written even after a No; the answer decides only whether it is sent.
  EXPECT_TRUE(std::filesystem::exists(data.file("Tumblepip/report.txt")));
  EXPECT_THAT(maker.server.requests(), IsEmpty());
}

TEST(WeeklyCheck, RunsWhenAWeekHasPassedAndStoresTheTime) {
  MakerServer maker;
  maker.serveVersion(runningVersion());
  const int64_t before = std::time(nullptr);
  AppFixture f([](const TempFolder& data) {
    // Eight days are 691,200 seconds, one day more than the week's 604,800. Scanned=True keeps the
    // hardware question away, so the update question comes first.
    data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nScanned=True\r\nLastUpdateCheck=" +
                                              std::to_string(std::time(nullptr) - 8 * 24 * 3600) + "\r\n");
  });
  EXPECT_THAT(textsOf(f.prompts), ElementsAre(kCheckQuestion, "You have the latest version."));
  EXPECT_GE(storedLastCheck(f), before);
  // The settings object and the settings text must agree on the new time.
  EXPECT_NE(f.settingsText().find("LastUpdateCheck=" + std::to_string(storedLastCheck(f))), std::string::npos);
}

TEST(CheckForUpdates, TheMenuEntryShowsEachOutcome) {
  MakerServer maker;
  AppFixture f;
  ASSERT_TRUE(control<QAction>(f.mainWindow(), "mnuCheckUpdates")->isEnabled());
  ASSERT_EQ(control<QAction>(f.mainWindow(), "mnuCheckUpdates")->text(), "Check for &Updates");
  ASSERT_TRUE(control<QMenu>(f.mainWindow(), "mnuHelpMe")
                  ->actions()
                  .contains(control<QAction>(f.mainWindow(), "mnuCheckUpdates")));
  // The texts are the whole sequence expected for one answer of the server. An empty file and
  // 0.0.0 count as a failed check, not as an older version. The 0.9.9 case holds as long as the
  // running version is not below it, and its line end must not disturb the reading.
  struct Case {
    std::string versionFile;
    std::vector<std::string> texts;
  } cases[] = {
      {runningVersion(), {kCheckQuestion, "You have the latest version."}},
      {"0.9.9\n", {kCheckQuestion, "You have the latest version."}},
      {"", {kCheckQuestion, "An error has occurred. Please try again later."}},
      {"0.0.0", {kCheckQuestion, "An error has occurred. Please try again later."}},
      {newerVersion(), {kCheckQuestion, kNewerOffer}},
  };
  for (const Case& c : cases) {
    maker.serveVersion(c.versionFile);
    // The boxes add up over the test, so each case starts from an empty list.
    f.prompts.shown.clear();
    f.prompts.answerNext(MsgResult::Yes);
    // Only the newer version brings a second question. A Yes there would open the download page
    // and end the program, and an answer queued for the other cases would be left over for the
    // next one.
    if (c.texts.back() == kNewerOffer) f.prompts.answerNext(MsgResult::No);  // stays with this version
    control<QAction>(f.mainWindow(), "mnuCheckUpdates")->trigger();
    EXPECT_EQ(textsOf(f.prompts), c.texts) << "version file \"" << c.versionFile << "\"";
    for (const auto& shown : f.prompts.shown) EXPECT_EQ(shown.title, "Tumblepip");
  }
  // Declining the question sends nothing.
  const size_t before = maker.server.requests().size();
  f.prompts.answerNext(MsgResult::No);
  control<QAction>(f.mainWindow(), "mnuCheckUpdates")->trigger();
  EXPECT_EQ(maker.server.requests().size(), before);
  EXPECT_TRUE(f.mainWindow().isVisible());
}

TEST(CheckForUpdates, AnUnreachableHostShowsTheErrorMessage) {
  RefusingPort unplugged;
  // Set before the fixture, with a port that refuses connections in place of the test server.
  ScopedEnv update("TUMBLEPIP_UPDATE_HOST", unplugged.hostPort());
  AppFixture f;
  control<QAction>(f.mainWindow(), "mnuCheckUpdates")->trigger();
  // Both texts come from the menu entry; the fixture's ordinary start asks nothing. No answer is
  // queued, so the question gets its usual Yes.
  EXPECT_THAT(textsOf(f.prompts), ElementsAre(kCheckQuestion, "An error has occurred. Please try again later."));
  EXPECT_TRUE(f.mainWindow().isVisible());
}

TEST(CheckForUpdates, GoingToDownloadOpensThePageAndEndsTheProgram) {
  MakerServer maker;
  maker.serveVersion(newerVersion());
  AppFixture f;
  UrlRecorder browser;
  CapturedErrors ending;
  // Runs the check and tells how it ended. Ending the program is the expected outcome, so the text
  // says that no error report was made on the way.
  const std::string outcome = ending.reportOf([&] { f.updates().CheckForUpgrade(); });
  EXPECT_EQ(outcome, "(program ended without a report)");
  EXPECT_THAT(textsOf(f.prompts), ElementsAre(kCheckQuestion, kNewerOffer));
  EXPECT_THAT(browser.opened, ElementsAre("http://" + maker.server.hostPort() + "/games/farkle.php"));
}

// The game's error host with the end of the program caught, so the test lives on.
class CaughtQtErrorHost : public QtErrorHost {
 public:
  using QtErrorHost::QtErrorHost;
  // Throwing keeps the promise not to return and unwinds to the test's own catch.
  [[noreturn]] void endProgram() override { throw ProgramEnded{}; }
};

TEST(ErrorReport, ATrappedErrorIsShownThenPostedAsAFormThenEndsTheProgram) {
  MakerServer maker;
  AppFixture f;
  CaughtQtErrorHost host(f.prompts);
  // The host is a local object, so the pointer is taken back below before the object goes out of
  // scope.
  setErrorHost(&host);
  bool ended = false;
  try {
    // The call stack pairs the name in the label with this value: "Eval(NumDices)" and 6 become
    // "Eval(NumDices=6)". The uint8_t has to appear as a number, not as a character.
    const uint8_t NumDices = 6;
    trapped(
        "frmMain.Eval(NumDices)", [&] { raise(err::DivisionByZero); }, NumDices);
  } catch (const ProgramEnded&) {
    ended = true;
  }
  setErrorHost(nullptr);
  EXPECT_TRUE(ended);
  ASSERT_THAT(f.prompts.shown, SizeIs(1));
  // Kept to compare with the posted form, which must carry the very text the player saw.
  const std::string report = f.prompts.shown[0].text;
  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.Eval(NumDices=6)"));
  EXPECT_EQ(f.prompts.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(f.prompts.shown[0].title, "Tumblepip");

  const std::vector<HttpRequest> requests = maker.server.requests();
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].target, "/misc/error_report.php");
  EXPECT_EQ(requests[0].header("User-Agent"), "BrasswickPOSTer v1.1");
  const std::vector<FormField> fields = formFields(requests[0]);
  // The order of the fields is part of the check: report, version, program name, system
  // statistics.
  ASSERT_THAT(fields, SizeIs(4));
  EXPECT_EQ(fields[0].name, "error_report");
  EXPECT_EQ(fields[0].contents, report);
  EXPECT_EQ(fields[1].contents, runningVersion());
  EXPECT_EQ(fields[2].contents, "Tumblepip");
  EXPECT_THAT(fields[3].contents, ::testing::StartsWith("<SysStats version=\"0.1\" scan=\"old\">\n"));
}

// A processor exception takes the same way: the filter reports it under the
// procedure it struck in and writes the report to the private folder; the
// fresh process of the game that shows it (--show-report) posts it to the web host.
TEST(ErrorReportDeathTest, ACrashIsPostedBeforeTheProgramEnds) {
  MakerServer maker;
  AppFixture f;
  TempFolder reports;
  // A fast death test forks here, so the child writes into this very folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The block runs in a forked child, so the filter and the report folder are set there and not in
  // the test's own process. The page is mapped without any access, which makes the write fault for
  // sure, and volatile keeps the compiler from dropping it. The child must end with code 1 and
  // print the error to stderr.
  EXPECT_EXIT(
      {
        InstallExceptionFilter();
        setCrashReportFolder(reports.path());
        void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        trapped("frmMain.TPRoll", [&] { *static_cast<volatile int*>(page) = 1; });
      },
      ::testing::ExitedWithCode(1), "Access violation");
  // The digits in the file name are not known beforehand, so the folder is listed; exactly one
  // report may be there.
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(reports.path())) written.push_back(entry.path());
  ASSERT_THAT(written, SizeIs(1));
  EXPECT_THAT(written[0].filename().string(), ::testing::MatchesRegex("crash-[0-9]+\\.txt"));
  // Read now, because showing the report removes the file.
  const std::string report = reports.read(written[0].filename().string());

  ScriptedPrompts prompts;
  // Here the test's own process plays the fresh one that shows the report.
  EXPECT_EQ(showCrashReport(written[0].string(), prompts), 0);

  // The first request is indexed just below, so the test waits until it has arrived.
  ASSERT_TRUE(maker.server.waitForRequests(1));
  const std::vector<FormField> fields = formFields(maker.server.requests()[0]);
  ASSERT_THAT(fields, SizeIs(4));
  EXPECT_EQ(fields[0].contents, report);
  EXPECT_THAT(fields[0].contents, HasSubstr("(&HC0000005) Access violation"));
  EXPECT_THAT(fields[0].contents, HasSubstr("Source: HuntERR.SysExcHandler"));
  EXPECT_THAT(fields[0].contents, HasSubstr("Call Stack: frmMain.TPRoll()"));
  EXPECT_FALSE(std::filesystem::exists(written[0]));  // shown and sent: gone
}

}  // namespace
}  // namespace tp::test
