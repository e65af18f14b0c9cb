/*
 * Turns the end of the program into a ProgramEnded exception that unwinds to reportOf, carrying
 * the report shown last.
 */
#include "support/error_capture.h"

namespace tp::test {

CapturedErrors::CapturedErrors() { setErrorHost(this); }
CapturedErrors::~CapturedErrors() { setErrorHost(nullptr); }

void CapturedErrors::showReport(const std::string& report) { shown.push_back(report); }
void CapturedErrors::postReport(const std::string& report) { posted.push_back(report); }

void CapturedErrors::endProgram() { throw ProgramEnded{shown.empty() ? std::string() : shown.back()}; }

std::string CapturedErrors::reportOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ProgramEnded& ended) {
    // An end without a report gets a text of its own, since empty means fn returned.
    return ended.report.empty() ? std::string("(program ended without a report)") : ended.report;
  }
  return {};
}

}  // namespace tp::test
