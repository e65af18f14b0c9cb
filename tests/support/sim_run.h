#pragma once
// tumblepip-sim run from the tests, beside the test program: its exit
// status, standard output and standard error.

#include <string>
#include <vector>

namespace tp::test {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// `arguments` as the shell reads them (quote file names).
Outcome runSim(const std::string& arguments);
// The same with `environment` ("NAME=value ...") set for the run.
Outcome runSimWith(const std::string& environment, const std::string& arguments);

// The text's lines, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace tp::test
