// The error report: every line of its text for the cases that matter.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <csignal>

#include "diagnostics/error_report.h"
#include "diagnostics/exception_filter.h"
#include "diagnostics/trap.h"
#include "support/error_capture.h"

namespace tp {
namespace {

using ::testing::HasSubstr;

// Checks the error report as exact text, and then the ways an error gets to it. fixedFacts
// replaces clock, computer and system messages with constants, errorAt makes the error, and
// linesOf cuts the report apart so that tests can address its lines by index. The trap tests raise
// inside trapped() and read what CapturedErrors collected, while the last test lets a memory fault
// end a child process. The system message here holds a line break on purpose: the test of the API
// line needs one to see it removed.
ReportFacts fixedFacts() {
  ReportFacts facts;
  facts.time = "12/13/26 14:05:09";
  facts.appName = "Tumblepip";
  facts.version = "1.0.0";
  facts.computer = "deskside";
  facts.operatingSystem = "Debian GNU/Linux 12 (bookworm)";
  facts.systemMessage = [](int32_t code) { return "message " + std::to_string(code) + "\r\nsecond line"; };
  return facts;
}

// An unfinished last line fails the expectation and is left out of the result. The break is needed
// because EXPECT_NE does not stop the loop: npos + 2 wraps round to 1 and the search would start
// over without end. An empty report gives an empty list and no failure.
std::vector<std::string> linesOf(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < report.size()) {
    const size_t end = report.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A line of 0 means that no line is known, and the report then has no "at Line" part.
VbError errorAt(int32_t number, std::string description, int32_t line) {
  VbError e(number, std::move(description));
  e.line = line;
  return e;
}

TEST(ErrorReport, DivisionByZeroInEvalReadsLineByLine) {
  // The uint8_t argument must come out as the number 6, not as the character with that code.
  const std::string report = buildErrorReport("frmMain.Eval(NumDices)", {argValue(uint8_t{6})},
                                              errorAt(11, "Division by zero", 120), fixedFacts());
  const std::vector<std::string> lines = linesOf(report);
  // ASSERT rather than EXPECT, since the indexes below would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 8u) << report;
  EXPECT_EQ(lines[0], "Division by zero ");
  EXPECT_EQ(lines[1], "  Time='12/13/26 14:05:09' App='Tumblepip:1.0.0' Computer='deskside' ");
  EXPECT_EQ(lines[2], "  Method: frmMain.Eval ");
  // Both offsets are differences from a negative base. 11 - (-2147221504) gives 2147221515 for
  // vbObjectError, and 11 - (-2147216306) gives 2147216317 for ERRMAP_APP_FIRST.
  EXPECT_EQ(lines[3], "  Number: 11 = &HB = vbObjectError + 2147221515 = ERRMAP_APP_FIRST + 2147216317 ");
  EXPECT_EQ(lines[4], "  Source: Tumblepip ");
  EXPECT_EQ(lines[5], "  Description: Division by zero");
  EXPECT_EQ(lines[6], "Operating System:Debian GNU/Linux 12 (bookworm)");
  const std::string callStack = "  Call Stack: frmMain.Eval(NumDices=6)  at Line 120 ";
  // Hyphens fill the call stack line up to 100 characters: the text here has 52, so 48 follow. The
  // subtraction is unsigned, so an expected text longer than 100 characters cannot be written this
  // way.
  EXPECT_EQ(lines[7], callStack + std::string(100 - callStack.size(), '-'));
}

TEST(ErrorReport, RelativeNumbersAndTheGeneralError) {
  // The offsets take the sign of the difference: SystemException lies 4097 above vbObjectError but
  // 1101 below ERRMAP_APP_FIRST, written "- 1101". ERR_GENERAL is ERRMAP_APP_FIRST itself, so its
  // offset is 0 and its name closes the line, without the trailing blank of the other cases.
  struct Case {
    int32_t number;
    const char* numberLine;
  } cases[] = {
      {err::SystemException, "  Number: -2147217407 = &H80041001 = vbObjectError + 4097 = ERRMAP_APP_FIRST - 1101 "},
      {err::General, "  Number: -2147216306 = &H8004144E = vbObjectError + 5198 = ERRMAP_APP_FIRST + 0 = ERR_GENERAL"},
      {13, "  Number: 13 = &HD = vbObjectError + 2147221517 = ERRMAP_APP_FIRST + 2147216319 "},
  };
  for (const Case& c : cases) {
    const auto lines = linesOf(buildErrorReport("Module1.Main", {}, errorAt(c.number, "x", 0), fixedFacts()));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], c.numberLine);
  }
}

TEST(ErrorReport, NoArgumentsGiveEmptyParenthesesAndNoLineGivesNoAtLine) {
  const auto lines =
      linesOf(buildErrorReport("Module1.Main", {}, errorAt(5, "Invalid procedure call", 0), fixedFacts()));
  const std::string callStack = "  Call Stack: Module1.Main() ";
  EXPECT_EQ(lines.back(), callStack + std::string(100 - callStack.size(), '-'));
}

TEST(ErrorReport, ArgumentValuesAreWrittenByTheirKind) {
  // Names and values pair up by position, nine of each. The default ArgValue prints nothing after
  // the equals sign, and an array prints as {Array} even when it has no elements.
  std::vector<ArgValue> values = {argValue(int16_t{3}),         argValue(true), argValue(2.5f),
                                  argValue("Player 1"),         ArgValue{},     argValue(std::vector<int>{}),
                                  ArgValue::ofObject("IniInfo")};
  // Empty and Null are kinds of their own, distinct from the default value above, so they are set
  // by hand.
  ArgValue empty;
  empty.kind = ArgValue::Kind::Empty;
  ArgValue null;
  null.kind = ArgValue::Kind::Null;
  values.push_back(empty);
  values.push_back(null);
  const ArgumentListing listing = listArguments("a,b,c,d,e,f,g,h,i", values);
  EXPECT_EQ(listing.list, "a=3, b=True, c=2.5, d='Player 1', e=, f={Array}, g={IniInfo}, h={Empty}, i={Null}");
  EXPECT_EQ(listing.pending, "");
}

TEST(ErrorReport, LongValuesMoveToABlockAfterTheCallStack) {
  // Fifty characters are enough to push a value out of the call stack. {Text} takes its place
  // there, and two lines, heading and quoted value, bring the usual 8 lines to 10.
  const std::string fifty(50, 'm');
  const std::string report =
      buildErrorReport("Module1.sts(Message)", {argValue(fifty)}, errorAt(13, "Type mismatch", 40), fixedFacts());
  const auto lines = linesOf(report);
  ASSERT_EQ(lines.size(), 10u) << report;
  EXPECT_THAT(lines[7], ::testing::StartsWith("  Call Stack: Module1.sts(Message={Text})  at Line 40 ---"));
  EXPECT_EQ(lines[8], "    Value Of Message:");
  EXPECT_EQ(lines[9], "      '" + fifty + "'");

  // A value with a line break moves too, every line indented.
  const ArgumentListing listing = listArguments("p_scores", {argValue("Quill\r\nTansy")});
  EXPECT_EQ(listing.list, "p_scores={Text}");
  // The pending text ends without CR LF, and the six blanks of indentation are repeated after the
  // break inside the value.
  EXPECT_EQ(listing.pending, "    Value Of p_scores:\r\n      'Quill\r\n      Tansy'");
}

TEST(ErrorReport, APercentInsideAValueSurvivesTheTemplate) {
  const auto lines =
      linesOf(buildErrorReport("Module1.Main", {}, errorAt(5, "100% of %Time% and %nl%", 0), fixedFacts()));
  // Text put into the template must not be searched for placeholders again, or %Time% in the
  // description would turn into the report's time and %nl% into a line break.
  EXPECT_EQ(lines[0], "100% of %Time% and %nl% ");
  EXPECT_EQ(lines[5], "  Description: 100% of %Time% and %nl%");
}

TEST(ErrorReport, SystemErrorAddsTheApiLineWithoutLineBreaks) {
  VbError e = errorAt(75, "Path/File access error", 10);
  e.lastSystemError = 13;
  const auto lines = linesOf(buildErrorReport("Module1.Main", {}, e, fixedFacts()));
  // The API line goes in right after the description, at index 6. The message is "message 13", CR
  // LF, "second line"; the break is taken out with nothing in its place, hence "13second".
  EXPECT_EQ(lines[6], "  API Error: (13) message 13second line");
  e.lastSystemError = 203;  // never reported
  // Eight lines is the length of a report without the API line.
  EXPECT_EQ(linesOf(buildErrorReport("Module1.Main", {}, e, fixedFacts())).size(), 8u);
}

TEST(ErrorReport, FrameworkErrorsGetNoReport) {
  // 0x80041065 is 100 above SystemException and 0x8004144D is one below General. Both give an
  // empty text, while SystemException itself is still reported.
  EXPECT_EQ(buildErrorReport("Module1.Main", {}, errorAt(static_cast<int32_t>(0x80041065u), "x", 0), fixedFacts()), "");
  EXPECT_EQ(buildErrorReport("Module1.Main", {}, errorAt(static_cast<int32_t>(0x8004144Du), "x", 0), fixedFacts()), "");
  EXPECT_NE(buildErrorReport("Module1.Main", {}, errorAt(err::SystemException, "x", 0), fixedFacts()), "");
}

TEST(ErrorReport, ReportTimeIsMonthDayTwoDigitYear) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 0 has to print as 01.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 7;
  EXPECT_EQ(formatReportTime(t), "01/05/26 09:03:07");
}

// The trap: the innermost procedure reports, with the values its arguments
// hold at the moment of the error; the program ends after the report is shown and sent.
TEST(ErrorTrap, InnermostProcedureReportsWithCurrentArgumentValues) {
  test::CapturedErrors errors;
  int outerCalls = 0;
  int raisedOn = 0;
  const std::string report = errors.reportOf([&] {
    trapped("frmMain.cmdRoll_Click", [&] {
      ++outerCalls;
      int16_t CurrentDie = 0;
      trapped(
          "frmMain.Picture1_MouseUp(index,CurrentDie)",
          [&] {
            // Assigned after trapped() has been given the variable, so CurrentDie=4 in the report
            // shows that arguments are read when the error strikes; a copy taken at the call would
            // show 0.
            CurrentDie = 4;
            // The raise has to stay on the very next line, because the report is expected to name
            // that line.
            raisedOn = __LINE__ + 1;
            raise(err::SubscriptOutOfRange);
          },
          int16_t{12}, CurrentDie);
    });
  });
  EXPECT_THAT(report, HasSubstr("Subscript out of range "));
  EXPECT_THAT(report, HasSubstr("  Method: frmMain.Picture1_MouseUp \r\n"));
  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.Picture1_MouseUp(index=12, CurrentDie=4)  at Line " +
                                std::to_string(raisedOn)));
  // One report for two nested traps: the outer one must not report the same error again.
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.posted, errors.shown);
  EXPECT_EQ(outerCalls, 1);
}

TEST(ErrorTrap, StandardExceptionsBecomeNumberedErrors) {
  test::CapturedErrors errors;
  // at(7) on three characters throws std::out_of_range, which carries no error number of its own
  // and is reported as 51.
  const std::string report = errors.reportOf([&] { trapped("Module1.Main", [&] { (void)std::string("abc").at(7); }); });
  EXPECT_THAT(report, HasSubstr("  Number: 51 = &H33 "));
  EXPECT_THAT(report, HasSubstr("Call Stack: Module1.Main() "));
}

TEST(ExceptionFilter, NamesAndDescriptions) {
  EXPECT_EQ(ExceptionName(0xC0000005u), "Access violation");
  EXPECT_EQ(ExceptionName(0xC0000094u), "Integer Divide By Zero");
  EXPECT_EQ(ExceptionName(0xC00000FDu), "Stack Overflow");
  // A code without a name gives an empty text, not an error.
  EXPECT_EQ(ExceptionName(0x12345678u), "");
  EXPECT_EQ(exceptionDescription(0xC0000005u), "(&HC0000005) Access violation");
  EXPECT_EQ(exceptionCodeFor(SIGSEGV, SEGV_MAPERR), 0xC0000005u);
  // The same signal and signal code become a stack overflow when the third argument is true.
  EXPECT_EQ(exceptionCodeFor(SIGSEGV, SEGV_MAPERR, true), 0xC00000FDu);
  EXPECT_EQ(exceptionCodeFor(SIGFPE, FPE_INTDIV), 0xC0000094u);
  EXPECT_EQ(exceptionCodeFor(SIGILL, ILL_ILLOPC), 0xC000001Du);
  EXPECT_EQ(exceptionCodeFor(SIGBUS, BUS_ADRALN), 0x80000002u);
}

// A real crash goes the same way as a trapped error: reported under the
// procedure it struck in, then the program ends.
TEST(ExceptionFilterDeathTest, ACrashIsReportedUnderItsProcedure) {
  // The threadsafe style runs the test program afresh for the child, so the filter is installed
  // there and not in the process that runs the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        InstallExceptionFilter();
        // A page nobody may touch: a real fault, and no undefined behaviour for the compiler to see.
        void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        trapped("frmMain.TPRoll())", [&] { *static_cast<volatile int*>(page) = 1; });
      },
      ::testing::ExitedWithCode(1),
      "\\(&HC0000005\\) Access violation(.|\r|\n)*Source: HuntERR.SysExcHandler(.|\r|\n)*Call Stack: "
      "frmMain.TPRoll\\(\\)");
}

}  // namespace
}  // namespace tp
