/*
 * Formats a trapped error as plain text with CRLF line ends. The builder splits the qualified name
 * at its parenthesis, then joins the header, the operating system line, the call-stack line and
 * the block of long values. Clock, host name and system are read in one place and passed in as
 * facts, so the remaining functions depend on their arguments alone. The crash reporter uses the
 * same header with marker bytes as values and completes it later.
 */
#include "diagnostics/error_report.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "diagnostics/bounded_text.h"
#include "diagnostics/os_version.h"

namespace tp {

namespace {

constexpr std::string_view kNl = "\r\n";
// Replaces the template's own percent signs while values go in. It must differ from the '\x01'
// marker that prepareCrashReports passes through as a value, or that marker would come out as "%".
constexpr char kMark = '\x08';

constexpr std::string_view kHeaderTemplate =
    "%Descr% %nl%  Time='%Time%' App='%App%:%Ver%' Computer='%Comp%' %nl%  Method: %MethodName% "
    "%nl%  Number: %ErrNum% = &H%ErrHex% = vbObjectError %ErrNumRel1% = ERRMAP_APP_FIRST "
    "%ErrNumRel2% %ErrStd%%nl%  Source: %Source% %nl%  Description: %Descr%%nl%";

// Both ends belong to the range, and as signed 32-bit numbers they are negative but still in
// ascending order. kErrmapAppFirst follows directly after the last one.
constexpr int32_t kFrameworkFirst = static_cast<int32_t>(0x80041065u);
constexpr int32_t kFrameworkLast = static_cast<int32_t>(0x8004144Du);
// Held in 64 bits because the distance from a positive error number can exceed 32 bits. Error 6
// gives 6 + 2147221504, written "+ 2147221510".
constexpr int64_t kVbObjectError = static_cast<int32_t>(0x80040000u);
constexpr int64_t kErrmapAppFirst = static_cast<int32_t>(0x8004144Eu);
// crash_report.cpp pads its call-stack line to a constant of its own with the same value; change
// both together.
constexpr size_t kCallStackWidth = 100;
// Counted on the written form, quotes included: a text of 38 characters makes 40 and stays in the
// list, one of 39 moves out.
constexpr size_t kLongValue = 40;

// The search resumes behind the inserted text, so a replacement may contain the pattern, as the
// indenting of line breaks in listArguments does. An empty pattern would match everywhere and is
// refused.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

std::string signedOffset(int64_t value) {
  return (value < 0 ? "- " : "+ ") + std::to_string(value < 0 ? -value : value);
}

// The unsigned cast writes a negative number as its 32-bit pattern: -2147221504 becomes 80040000.
std::string hexUpper(int32_t number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<uint32_t>(number));
  return buf;
}

// to_chars gives the shortest digits that read back as the same double, whatever the locale. It
// writes no terminating zero, hence the explicit end.
std::string formatNumber(double d) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, result.ptr);
}

std::string writtenValue(const ArgValue& v) {
  using K = ArgValue::Kind;
  switch (v.kind) {
    case K::Missing: return "";
    case K::Empty: return "{Empty}";
    case K::Null: return "{Null}";
    case K::Integer: return std::to_string(v.integer);
    case K::Floating: return formatNumber(v.floating);
    case K::Boolean: return v.boolean ? "True" : "False";
    case K::Text:
    case K::Date: return "'" + v.text + "'";
    case K::Array: return "{Array}";
    case K::Object: return "{" + v.text + "}";
  }
  // Reached only by a kind outside the enumeration.
  return "{?}";
}

// The pieces are views into the caller's text and are not trimmed. An empty text yields one empty
// name, not an empty list.
std::vector<std::string_view> splitNames(std::string_view names) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t comma = names.find(',', start);
    out.push_back(names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

std::string formatReportTime(const std::tm& t) {
  char buf[32];
  // tm_mon counts from 0 and tm_year from 1900, so a tm_year of 126 prints as 26.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100, t.tm_hour,
                t.tm_min, t.tm_sec);
  return buf;
}

ReportFacts currentReportFacts(const std::string& version) {
  ReportFacts facts;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  facts.time = formatReportTime(local);
  std::error_code ec;
  // With the error code passed in, a failed read gives an empty path instead of throwing, and the
  // fixed name below steps in.
  facts.appName = std::filesystem::read_symlink("/proc/self/exe", ec).stem().string();
  if (facts.appName.empty()) facts.appName = "Tumblepip";
  facts.version = version;
  std::array<char, 256> host{};
  // The last byte is kept back and stays zero, so a cut host name still ends properly. On failure
  // the computer name stays empty.
  if (gethostname(host.data(), host.size() - 1) == 0) facts.computer = host.data();
  facts.operatingSystem = GetOSVersion();
  facts.systemMessage = [](int32_t code) { return std::string(std::strerror(code)); };
  return facts;
}

std::string fillTemplate(std::string_view templ, const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out(templ);
  // Marking comes before any value is inserted, so only the template's percent signs count as
  // field limits. A field without a value gets its percent signs back at the end.
  for (char& c : out) {
    if (c == '%') c = kMark;
  }
  for (const auto& [name, value] : fields) {
    replaceAll(out, std::string(1, kMark) + name + kMark, value);
  }
  for (char& c : out) {
    if (c == kMark) c = '%';
  }
  return out;
}

ArgumentListing listArguments(std::string_view argumentNames, const std::vector<ArgValue>& values) {
  const std::vector<std::string_view> names = splitNames(argumentNames);
  // Without values one missing value is listed, so "F()" gives an empty list and "F(A)" gives
  // "A=". Otherwise the values set the length: surplus names are dropped, and surplus values stand
  // without a name.
  const std::vector<ArgValue> shown = values.empty() ? std::vector<ArgValue>{ArgValue::missing()} : values;
  ArgumentListing out;
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::string_view name = i < names.size() ? names[i] : std::string_view();
    std::string value = writtenValue(shown[i]);
    // A value that is long or contains a CRLF would break up the call-stack line. It goes to the
    // pending block under its name, each of its lines indented by six spaces, and {Text} takes its
    // place.
    if (utf8Characters(value) > kLongValue || value.find(kNl) != std::string::npos) {
      if (!out.pending.empty()) out.pending += kNl;
      std::string indented = "      " + value;
      replaceAll(indented, kNl, "\r\n      ");
      out.pending += "    Value Of " + std::string(name) + ":" + std::string(kNl) + indented;
      value = "{Text}";
    }
    if (i > 0) out.list += ", ";
    out.list += name.empty() ? value : std::string(name) + "=" + value;
  }
  return out;
}

bool isFrameworkError(int32_t number) { return number >= kFrameworkFirst && number <= kFrameworkLast; }

std::string buildErrorReport(std::string_view qualifiedName, const std::vector<ArgValue>& args, const VbError& error,
                             const ReportFacts& facts) {
  // ReportAndQuit neither shows nor sends an empty report, but it still ends the program.
  if (isFrameworkError(error.number)) return {};

  const size_t paren = qualifiedName.find('(');
  // Without a parenthesis the position is npos, and the whole name is the method.
  const std::string_view method = qualifiedName.substr(0, paren);
  std::string_view argumentNames;
  if (paren != std::string_view::npos) {
    argumentNames = qualifiedName.substr(paren + 1);
    if (!argumentNames.empty() && argumentNames.back() == ')') argumentNames.remove_suffix(1);
  }

  // A description from this source opens the report as it stands, without a header; the system and
  // call-stack lines still follow.
  std::string report = error.source == "HuntERR.ErrorIn" ? error.description : reportHeader(method, error, facts);
  report += "Operating System:" + facts.operatingSystem + std::string(kNl);
  const ArgumentListing listing = listArguments(argumentNames, args);
  report += callStackLine(std::string(method) + "(" + listing.list + ")", error.line) + std::string(kNl);
  if (!listing.pending.empty()) report += listing.pending + std::string(kNl);
  return report;
}

std::string callStackLine(std::string_view call, int32_t line) {
  std::string callStack = "  Call Stack: " + std::string(call);
  if (line != 0) callStack += "  at Line " + std::to_string(line);
  callStack += " ";
  const size_t width = utf8Characters(callStack);
  if (width < kCallStackWidth) callStack.append(kCallStackWidth - width, '-');
  return callStack;
}

std::string reportHeader(std::string_view method, const VbError& error, const ReportFacts& facts) {
  std::string report = fillTemplate(kHeaderTemplate, {{"nl", std::string(kNl)},
                                                      {"MethodName", std::string(method)},
                                                      {"Comp", facts.computer.substr(0, 255)},
                                                      {"Time", facts.time},
                                                      {"App", facts.appName},
                                                      {"Ver", facts.version},
                                                      {"ErrNum", std::to_string(error.number)},
                                                      {"ErrHex", hexUpper(error.number)},
                                                      {"ErrNumRel1", signedOffset(error.number - kVbObjectError)},
                                                      {"ErrNumRel2", signedOffset(error.number - kErrmapAppFirst)},
                                                      {"ErrStd", error.number == err::General ? "= ERR_GENERAL" : ""},
                                                      {"Source", error.source},
                                                      {"Descr", error.description}});
  if (error.lastSystemError != 0 && error.lastSystemError != 203) {
    // Facts may come without a message function, and calling an empty std::function would throw.
    // Line ends and zero bytes are removed so the message stays on one line.
    std::string message = facts.systemMessage ? facts.systemMessage(error.lastSystemError) : "";
    replaceAll(message, kNl, "");
    message.erase(std::remove(message.begin(), message.end(), '\0'), message.end());
    report += "  API Error: (" + std::to_string(error.lastSystemError) + ") " + message + std::string(kNl);
  }
  return report;
}

}  // namespace tp
