// The HTTP client and the forms inside the library's code, with time limits
// short enough to try every kind of misbehaving server on 127.0.0.1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "pipcore/report_forms.h"
#include "pipcore/transfers.h"
#include "support/http_test_server.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

using Clock = std::chrono::steady_clock;

// Calls the form and transfer functions directly, with no shared library loaded, and times them
// against a local server whose reply is chosen by the handler given to respond. Version checks
// find that server through TUMBLEPIP_UPDATE_HOST, so the variable must be set before the call,
// while postForm takes a full URL. A TransferLimits argument shortens the waits, and a call
// without one runs on the defaults. Elapsed time is read from a steady clock, which a change of
// the system time cannot disturb.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string withoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(ReportForms, ScanDataIsTheFirst1999BytesAfterLineEndsBecomeLf) {
  const std::string longFile = [] {
    std::string text;
    // The 400 lines come to 3890 bytes, or 3490 once the CRs are gone, so the cut at 1999 falls
    // well inside the text.
    for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }();
  const std::string scan = pipcore::scanDataOf(longFile);
  EXPECT_EQ(scan.size(), 1999u);
  EXPECT_EQ(scan, withoutCr(longFile).substr(0, 1999));
  EXPECT_EQ(pipcore::scanDataOf("a\r\nb\rc\n"), "a\nb\rc\n");  // only CR LF pairs change
  // A character is never cut in half.
  const std::string accents = std::string(1998, 'x') + "\xC3\xA9";
  // The last character takes two bytes, 2000 in all. A plain cut at 1999 would leave its first
  // byte alone, so the whole character goes and 1998 bytes remain.
  EXPECT_EQ(pipcore::scanDataOf(accents), std::string(1998, 'x'));
}

// The same limits, shortened, against every kind of misbehaving server.
TEST(TransferLimits, MisbehavingServersGiveZeroWithinTheLimitAndBoundedMemory) {
  using Kind = HttpReply::Kind;
  pipcore::TransferLimits limits;
  limits.connectMs = 1000;
  limits.totalMs = 2000;
  struct Case {
    const char* what;
    HttpReply reply;
    // A lower bound of 1.9 shows that the call really waited for the 2-second total limit. The
    // cases starting at 0.0 must end early, through the size limit or the broken connection.
    double atLeast, atMost;  // seconds
  } cases[] = {
      {"never answers", HttpReply::misbehave(Kind::Silent), 1.9, 3.0},
      {"trickles", HttpReply::misbehave(Kind::Trickle), 1.9, 3.0},
      {"sends without end", HttpReply::misbehave(Kind::Endless), 0.0, 1.0},
      {"announces a huge body", HttpReply::ok(std::string(1 << 20, '9')), 0.0, 1.0},
      {"hangs up half-way", HttpReply::misbehave(Kind::CutShort), 0.0, 1.0},
  };
  for (Case& c : cases) {
    HttpTestServer server;
    server.respond([&](const HttpRequest&) { return c.reply; });
    ScopedEnv host("TUMBLEPIP_UPDATE_HOST", server.hostPort());
    const auto start = Clock::now();
    EXPECT_EQ(pipcore::checkForTavisham(1, 3, 5, limits), pipcore::VersionVerdict::Unknown) << c.what;
    const double took = secondsSince(start);
    EXPECT_GE(took, c.atLeast) << c.what;
    EXPECT_LE(took, c.atMost) << c.what;
    // The client stopped reading soon after the size limit: the server got
    // no further than what the sockets' buffers hold.
    EXPECT_LT(server.bytesSent(), uint64_t{16} << 20) << c.what;
  }
}

TEST(TransferLimits, AVersionFileUpToTheSizeLimitIsRead) {
  HttpTestServer server;
  ScopedEnv host("TUMBLEPIP_UPDATE_HOST", server.hostPort());
  // Five characters and 4091 spaces make exactly 4096 bytes. The padding does not disturb the
  // comparison, and one more space makes the answer Unknown rather than a verdict on a shortened
  // file.
  const std::string atLimit = "1.3.6" + std::string(4096 - 5, ' ');
  server.respond([&](const HttpRequest&) { return HttpReply::ok(atLimit); });
  EXPECT_EQ(pipcore::checkForTavisham(1, 3, 5), pipcore::VersionVerdict::Newer);
  server.respond([&](const HttpRequest&) { return HttpReply::ok(atLimit + " "); });
  EXPECT_EQ(pipcore::checkForTavisham(1, 3, 5), pipcore::VersionVerdict::Unknown);
}

TEST(TransferLimits, AReportPostToAServerThatNeverStopsTalkingEndsInTime) {
  using Kind = HttpReply::Kind;
  pipcore::TransferLimits limits;
  // The connection limit keeps its default here; the 2.5 seconds allowed below leave one second of
  // slack.
  limits.totalMs = 1500;
  for (Kind kind : {Kind::Silent, Kind::Trickle, Kind::Endless}) {
    HttpTestServer server;
    server.respond([&](const HttpRequest&) { return HttpReply::misbehave(kind); });
    const auto start = Clock::now();
    EXPECT_FALSE(pipcore::postForm("http://" + server.hostPort() + "/misc/error_report.php",
                                   pipcore::errorReportForm("r", "1.3.5", "Tumblepip", ""), "agent", limits));
    EXPECT_LE(secondsSince(start), 2.5);
  }
}

}  // namespace
}  // namespace tp::test
