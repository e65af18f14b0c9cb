// The library's network transfers against a real HTTP server on 127.0.0.1:
// the error-report and hardware-report forms as the server receives them, the
// version file in all its forms, and servers that misbehave.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/pipcore_binding.h"
#include "support/http_test_server.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using Clock = std::chrono::steady_clock;

// Sends the library's transfers through the game's binding to a local HTTP server and inspects
// what arrived. The fixture points both host variables at that server and gives the library its
// folder, name and version, which the calls then use without being told again. A test sets the
// server's reply first, makes the call, then reads the recorded requests, which pile up in order
// until the test ends. No limits can be passed this way, so the tests with a silent server wait
// out the real ones.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::vector<std::string> namesOf(const std::vector<FormField>& fields) {
  std::vector<std::string> names;
  for (const FormField& f : fields) names.push_back(f.name);
  return names;
}

std::string withoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The real library, its application folder a fresh temporary one, both hosts
// pointing at the test server.
class Transfers : public ::testing::Test {
 protected:
  // The folder, name and version must be set before a transfer, since the report file is written
  // to that folder and the other two travel as form fields.
  Transfers()
      : library_(programFolder()),
        pipcore(library_),
        webHost_("TUMBLEPIP_WEB_HOST", server.hostPort()),
        updateHost_("TUMBLEPIP_UPDATE_HOST", server.hostPort()) {
    pipcore.SetAppPath(folder.path());
    pipcore.SetAppName("Tumblepip");
    pipcore.SetAppVersion("1.3.5");
  }

  std::string reportFile() const { return folder.read("report.txt"); }

  // Members are built in the order of declaration, so the server exists before its address goes
  // into the environment, and library_ before pipcore, which is bound to it. Destruction runs the
  // other way and ends with the folder and the server, so nothing outlives what it refers to.
  HttpTestServer server;
  TempFolder folder;
  PipcoreLibrary library_;
  Pipcore pipcore;
  ScopedEnv webHost_;
  ScopedEnv updateHost_;
};

TEST_F(Transfers, ErrorReportArrivesAsFourFieldsWithTheReportFilesBeginning) {
  const std::string report =
      "Subscript out of range \r\n  Time='12/13/26 14:05:09' App='Tumblepip:1.3.5' Computer='h\xC3\xB6st' \r\n"
      "  Call Stack: frmMain.Eval(NumDices=6)  at Line 120 ---";
  // The text has CR LF pairs and a two-byte character, and must arrive byte for byte; just the
  // scan data has its line ends changed.
  pipcore.PostErrorReport(report);

  const std::vector<HttpRequest> requests = server.requests();
  ASSERT_THAT(requests, SizeIs(1));
  const HttpRequest& post = requests[0];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.target, "/misc/error_report.php");
  EXPECT_EQ(post.header("User-Agent"), "BrasswickPOSTer v1.1");
  const std::vector<FormField> fields = formFields(post);
  // ElementsAre checks the order as well as the names, and as an ASSERT it guarantees that the
  // indexes 0 to 3 used below exist.
  ASSERT_THAT(namesOf(fields), ElementsAre("error_report", "app_version", "app_name", "scan_data"));
  EXPECT_EQ(fields[0].contents, report);
  EXPECT_EQ(fields[1].contents, "1.3.5");
  EXPECT_EQ(fields[2].contents, "Tumblepip");
  for (const FormField& f : fields) {
    EXPECT_FALSE(f.hasFileName) << f.name << " is a plain field";
    EXPECT_TRUE(f.contentType.empty()) << f.name;
  }
  // A fresh system report was written first; its beginning travels with line ends as LF.
  const std::string file = reportFile();
  ASSERT_THAT(file, ::testing::StartsWith("<SysStats version=\"0.1\" scan=\"old\">\r\n"));
  EXPECT_EQ(fields[3].contents, withoutCr(file).substr(0, 1999));
}

TEST_F(Transfers, EachErrorReportRewritesTheReportFileAndSendsAgain) {
  pipcore.PostErrorReport("first");
  // With the file gone, its presence after the second report proves that it was written afresh and
  // not merely reused.
  std::filesystem::remove(folder.file("report.txt"));
  pipcore.PostErrorReport("second");
  EXPECT_TRUE(std::filesystem::exists(folder.file("report.txt")));
  const std::vector<HttpRequest> requests = server.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(formFields(requests[0])[0].contents, "first");
  EXPECT_EQ(formFields(requests[1])[0].contents, "second");
}

TEST_F(Transfers, ReportPostsFollowRedirects) {
  struct Case {
    int status;
    const char* followMethod;  // 302 turns the POST into a GET; 307 sends the form again
  } cases[] = {{302, "GET"}, {307, "POST"}};
  for (const Case& c : cases) {
    HttpTestServer moved;
    // The handler refers to moved and c, which live for one pass of the loop, so requests to
    // server have to finish within that pass. The next pass installs a new handler before it sends
    // anything.
    server.respond([&](const HttpRequest&) {
      return HttpReply::redirect(c.status, "http://" + moved.hostPort() + "/misc/elsewhere.php");
    });
    pipcore.PostErrorReport("report");
    // Both kinds of post go through the redirect, so followed[0] is the error report and
    // followed[1] the upload.
    pipcore.MakeCoffee(1);
    const std::vector<HttpRequest> followed = moved.requests();
    ASSERT_THAT(followed, SizeIs(2)) << c.status;
    for (const HttpRequest& r : followed) {
      EXPECT_EQ(r.target, "/misc/elsewhere.php");
      EXPECT_EQ(r.method, c.followMethod);
      EXPECT_EQ(r.header("User-Agent"), "BrasswickPOSTer v1.1");
    }
    // A GET after a 302 carries no form, so the fields can be checked just for the 307.
    if (c.status == 307) {
      EXPECT_THAT(namesOf(formFields(followed[0])),
                  ElementsAre("error_report", "app_version", "app_name", "scan_data"));
      EXPECT_THAT(namesOf(formFields(followed[1])), ElementsAre("userfile", "filename", "submit"));
    }
  }
}

TEST_F(Transfers, MakeCoffeeWritesTheReportAndUploadsItOnlyWhenAsked) {
  // Mode 0 still writes the file and reports success; it merely skips the upload, as the empty
  // request list shows.
  EXPECT_EQ(pipcore.MakeCoffee(0), 1);
  EXPECT_THAT(reportFile(), ::testing::StartsWith("<SysStats"));
  EXPECT_THAT(server.requests(), SizeIs(0));

  EXPECT_EQ(pipcore.MakeCoffee(1), 1);
  const std::vector<HttpRequest> requests = server.requests();
  ASSERT_THAT(requests, SizeIs(1));
  const HttpRequest& upload = requests[0];
  EXPECT_EQ(upload.method, "POST");
  EXPECT_EQ(upload.target, "/misc/sys_scanner.php");
  EXPECT_EQ(upload.header("User-Agent"), "BrasswickPOSTer v1.1");
  const std::vector<FormField> fields = formFields(upload);
  ASSERT_THAT(namesOf(fields), ElementsAre("userfile", "filename", "submit"));
  EXPECT_TRUE(fields[0].hasFileName);
  EXPECT_EQ(fields[0].fileName, "report.txt");
  EXPECT_EQ(fields[0].contentType, "text/plain");
  EXPECT_EQ(fields[0].contents, reportFile());  // the file as it lies on disk, CR LF and all
  EXPECT_EQ(fields[1].contents, "report.txt");
  EXPECT_FALSE(fields[1].hasFileName);
  EXPECT_EQ(fields[2].contents, "send");

  EXPECT_EQ(pipcore.MakeCoffee(-7), 1);  // any mode but 0 uploads
  // The list still holds the upload from before, so two requests mean one new one.
  EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(Transfers, NoReportFileMeansNoUploadAndNoSuccess) {
  // The report cannot be written into a folder that does not exist. This replaces the path that
  // the fixture set.
  pipcore.SetAppPath(folder.file("missing-folder"));
  EXPECT_EQ(pipcore.MakeCoffee(1), 0);
  EXPECT_THAT(server.requests(), SizeIs(0));
  // The error report still goes, with empty scan data.
  pipcore.PostErrorReport("report");
  const std::vector<HttpRequest> requests = server.requests();
  ASSERT_THAT(requests, SizeIs(1));
  // Index 3 is scan_data: the field is still sent, but empty.
  EXPECT_EQ(formFields(requests[0])[3].contents, "");
}

TEST_F(Transfers, VersionFileAgainstTheRunningVersion) {
  struct Case {
    const char* body;
    int status;
    int32_t major, minor, revision;
    // The result is 2 when the file names a newer version, 1 when it names the same or an older
    // one and 0 when it gives no usable version, as with "0.0.0" or plain words. Missing parts
    // count as zero: "1.4" is older than 1.4.1 and gives 1. Against 1.3.9 it gives 2, since the
    // minor number decides before the revision is looked at.
    int32_t result;
  } cases[] = {
      {"1.3.5", 200, 1, 3, 5, 1},     {"1.3.5\r\n", 200, 1, 3, 5, 1}, {"1.3.5\n", 200, 1, 3, 5, 1},
      {"1.3.6", 200, 1, 3, 5, 2},     {"1.4", 200, 1, 3, 9, 2},       {"1.4", 200, 1, 4, 1, 1},
      {"2", 200, 1, 9, 9, 2},         {"", 200, 1, 3, 5, 0},          {"0.0.0", 200, 1, 3, 5, 0},
      {"1.3.6", 404, 1, 3, 5, 2},  // an error status with a body is still compared
      {"Not Found", 404, 1, 3, 5, 0},
  };
  for (const Case& c : cases) {
    server.respond([&](const HttpRequest&) {
      HttpReply reply = HttpReply::ok(c.body);
      // The status is changed after ok has filled in the body, so the 404 replies carry text like
      // the others.
      reply.status = c.status;
      return reply;
    });
    EXPECT_EQ(pipcore.CheckForTavisham(c.major, c.minor, c.revision), c.result)
        << "\"" << c.body << "\" (" << c.status << ") against " << c.major << "." << c.minor << "." << c.revision;
  }
  // The server has kept the requests of all the cases above, so the method, path and agent are
  // checked for each of them.
  for (const HttpRequest& r : server.requests()) {
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/qdx_ver.txt");
    EXPECT_EQ(r.header("User-Agent"), "Marrowick bot");
  }
}

TEST_F(Transfers, VersionCheckDoesNotFollowARedirect) {
  HttpTestServer elsewhere;
  elsewhere.respond([](const HttpRequest&) { return HttpReply::ok("9.9.9"); });
  server.respond(
      [&](const HttpRequest&) { return HttpReply::redirect(302, "http://" + elsewhere.hostPort() + "/qdx_ver.txt"); });
  // Following the redirect would have fetched 9.9.9 and given 2.
  EXPECT_EQ(pipcore.CheckForTavisham(1, 3, 5), 0);  // the redirect's empty body is compared
  server.respond([&](const HttpRequest&) {
    return HttpReply::redirect(301, "http://" + elsewhere.hostPort() + "/qdx_ver.txt", "2.0.0");
  });
  // Here a followed redirect would give 2 as well, so this result alone proves little; the empty
  // request list of the other server below settles it.
  EXPECT_EQ(pipcore.CheckForTavisham(1, 3, 5), 2);  // ... and so is a short page
  EXPECT_THAT(elsewhere.requests(), SizeIs(0));
}

TEST_F(Transfers, AnUnreachableHostGivesZeroAtOnce) {
  RefusingPort refusing;
  // These override the fixture's settings for this test. Being locals, they are destroyed before
  // the fixture's own.
  ScopedEnv updateHost("TUMBLEPIP_UPDATE_HOST", refusing.hostPort());
  ScopedEnv webHost("TUMBLEPIP_WEB_HOST", refusing.hostPort());
  const auto start = Clock::now();
  EXPECT_EQ(pipcore.CheckForTavisham(1, 3, 5), 0);
  pipcore.PostErrorReport("nobody listens");
  EXPECT_EQ(pipcore.MakeCoffee(1), 1);  // the file is written; the failed upload is silent
  // Three transfers were tried, and a single one waiting out its limit would take about 15
  // seconds, so a total below 5 shows that a refused connection ends the attempt straight away.
  EXPECT_LT(secondsSince(start), 5.0);
}

// A server that never answers holds each transfer no longer than its time limit.
TEST_F(Transfers, ASilentServerCostsAVersionCheckAtMostFifteenSeconds) {
  server.respond([](const HttpRequest&) { return HttpReply::misbehave(HttpReply::Kind::Silent); });
  const auto start = Clock::now();
  EXPECT_EQ(pipcore.CheckForTavisham(1, 3, 5), 0);
  const double took = secondsSince(start);
  // The lower bound shows that the check was still waiting for an answer near the limit and did
  // not give up early for another reason.
  EXPECT_GE(took, 14.0);
  EXPECT_LE(took, 17.0);
}

TEST_F(Transfers, ASilentServerCostsAnErrorReportAtMostFifteenSeconds) {
  server.respond([](const HttpRequest&) { return HttpReply::misbehave(HttpReply::Kind::Silent); });
  const auto start = Clock::now();
  pipcore.PostErrorReport("report");
  EXPECT_LE(secondsSince(start), 17.0);
  // Exactly one request shows that the report reached the server and was not sent again after the
  // time ran out.
  EXPECT_THAT(server.requests(), SizeIs(1));
}

}  // namespace
}  // namespace tp::test
