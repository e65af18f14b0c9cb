#pragma once
// The text of an error report: pure formatting, no side effects, so every
// line of it can be checked in tests.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/arg_value.h"
#include "diagnostics/vb_error.h"

namespace tp {

// What a report says about the moment and the machine.
struct ReportFacts {
  std::string time;             // "12/13/26 14:05:09"
  std::string appName;          // the executable's file name, "Tumblepip"
  std::string version;          // "1.0.0"
  std::string computer;         // host name
  std::string operatingSystem;  // GetOSVersion()
  // The system's message for an error code (strerror on this platform).
  std::function<std::string(int32_t)> systemMessage;
};

// Facts of this process, now.
ReportFacts currentReportFacts(const std::string& version);

// month/day/two-digit-year hours:minutes:seconds, every part two digits.
std::string formatReportTime(const std::tm& local);

// Fills a template such as "%Descr% %nl%": each %Name% is replaced by its
// value; a "%" inside a value survives untouched.
std::string fillTemplate(std::string_view templ, const std::vector<std::pair<std::string, std::string>>& fields);

// The argument list of the call-stack line ("NumDices=6, Message={Text}") and
// the pending block of values too long to stand in it.
struct ArgumentListing {
  std::string list;
  std::string pending;
};
ArgumentListing listArguments(std::string_view argumentNames, const std::vector<ArgValue>& values);

// True for the numbers of the error framework itself, which get no report.
bool isFrameworkError(int32_t number);

// The report's first lines, from the description to the description again,
// with the API error line when the error carries a system error.
std::string reportHeader(std::string_view method, const VbError& error, const ReportFacts& facts);

// The call-stack line without its line end: "  Call Stack: " + call + "  at Line n",
// a space, and dashes to 100 characters.
std::string callStackLine(std::string_view call, int32_t line);

// The whole report for an error trapped in `qualifiedName` ("frmMain.Eval(NumDices)").
// Empty for a framework error.
std::string buildErrorReport(std::string_view qualifiedName, const std::vector<ArgValue>& args, const VbError& error,
                             const ReportFacts& facts);

}  // namespace tp
