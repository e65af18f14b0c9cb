#pragma once
// Where a trapped error goes in the windowed game: a message box with the
// report, then the program ends at once.

#include "diagnostics/error_in.h"
#include "platform/prompts.h"

namespace tp {

class QtErrorHost : public ErrorHost {
 public:
  explicit QtErrorHost(Prompts& prompts) : prompts_(prompts) {}
  void showReport(const std::string& report) override;
  void postReport(const std::string& report) override;
  [[noreturn]] void endProgram() override;

 private:
  Prompts& prompts_;
};

}  // namespace tp
