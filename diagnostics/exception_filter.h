#pragma once
// The process-wide filter for processor exceptions. A crash (segmentation
// fault, bad arithmetic, illegal instruction, bus error), an abort and an
// exception that nobody caught become an error of number &H80041001, reported
// under the procedure it struck in and ending the program like every other
// error. The report is made and shown the safe way (crash_report.h), on
// whatever thread the crash happened.

#include <cstdint>
#include <string>

namespace tp {

void InstallExceptionFilter();
void RemoveExceptionFilter();

// The classic exception code for a signal and its si_code
// (SIGSEGV -> &HC0000005 "Access violation").
uint32_t exceptionCodeFor(int signal, int signalCode, bool stackOverflow = false);

// The name of an exception code; empty for an unknown code.
std::string ExceptionName(uint32_t code);
const char* exceptionNameText(uint32_t code);

// "(&HC0000005) Access violation"
std::string exceptionDescription(uint32_t code);

}  // namespace tp
