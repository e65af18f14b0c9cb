/*
 * Runs the simulator through the shell and collects its status and both output streams; also
 * splits such output into lines.
 */
#include "support/sim_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>

#include "platform/paths.h"
#include "support/temp_folder.h"

namespace tp::test {

Outcome runSim(const std::string& arguments) { return runSimWith("", arguments); }

Outcome runSimWith(const std::string& environment, const std::string& arguments) {
  const std::string program = programFolder() + "/tumblepip-sim";
  if (!std::filesystem::exists(program)) ADD_FAILURE() << "not built: " << program;
  TempFolder folder;
  // The pipe carries only standard output, so standard error goes to a file in the temporary
  // folder. The environment stands in front as shell assignments, which hold for this one command.
  const std::string command = environment + " '" + program + "' " + arguments + " 2>'" + folder.file("stderr") + "'";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return outcome;
  }
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.out.append(buffer, n);
  const int wait = pclose(pipe);
  outcome.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  // Read only after pclose() has waited for the command, when its error text is complete.
  outcome.err = folder.read("stderr");
  return outcome;
}

// "a\n\nb\n" gives "a", "", "b": an empty line counts, but a final line end adds none. Empty text
// gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace tp::test
