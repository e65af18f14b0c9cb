/*
 * Brings up a private X display and a window manager as child processes, and takes both down
 * again. Starting runs in a fixed order: the X server reports its display number through a pipe,
 * DISPLAY is set from it, and only then is openbox launched, since it inherits that environment.
 * Each wait is capped at 15 seconds, and the process ids kept in the object let the destructor end
 * both children.
 */
#include "support/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

namespace tp::test {

namespace {

using Clock = std::chrono::steady_clock;

// Starts `args` with stdin, stdout and stderr on /dev/null, keeping `keepFd`
// open in the child. The child is killed when this process ends, however it ends.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  // The kept descriptor retains its number across exec, so the number given to Xvfb as an argument
  // stays valid.
  for (int fd = 3; fd < 256; ++fd) {
    if (fd != keepFd) close(fd);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only if exec failed; _exit skips the exit handlers and buffered output copied from the
  // parent.
  _exit(127);
}

// Allows about a second (100 waits of 10 ms) after SIGTERM before SIGKILL. The guard matters: kill
// with -1 would signal every process it may.
void stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid = -1;
}

}  // namespace

std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir;
  }
  return {};
}

// The window manager is a client of the X server, so it goes first.
XServer::~XServer() {
  stop(wm_);
  stop(xvfb_);
}

bool XServer::start() {
  if (findOnPath("Xvfb").empty()) {
    why_ = "Xvfb is not installed (scripts/install-deps.sh installs it)";
    return false;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    why_ = "no pipe for Xvfb";
    return false;
  }
  // Xvfb writes the display number it chose to the pipe once it accepts clients.
  xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset"},
                pipeFds[1]);
  // With the parent's write end closed, an Xvfb that dies early gives end of file at once instead
  // of using up the deadline.
  close(pipeFds[1]);
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  pollfd p{pipeFds[0], POLLIN, 0};
  while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[16];
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  if (number.find('\n') == std::string::npos) {
    stop(xvfb_);
    why_ = "Xvfb did not start";
    return false;
  }
  // The newline marks a complete number, which may arrive in pieces: "99\n" becomes ":99".
  number.resize(number.find('\n'));
  display_ = ':' + number;
  setenv("DISPLAY", display_.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  return startWindowManager();
}

// openbox runs its start-up command once it manages the screen; the command
// leaves a file that tells us so.
bool XServer::startWindowManager() {
  if (findOnPath("openbox").empty()) {
    why_ = "openbox is not installed (scripts/install-deps.sh installs it)";
    return false;
  }
  char folder[] = "/tmp/tumblepip-wm-XXXXXX";
  if (!mkdtemp(folder)) return false;
  const std::string ready = std::string(folder) + "/ready";
  wm_ = spawn({"openbox", "--sm-disable", "--startup", "touch " + ready});
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  struct stat info {};
  while (Clock::now() < deadline && stat(ready.c_str(), &info) != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool up = stat(ready.c_str(), &info) == 0;
  // rmdir removes only an empty folder, so the file goes first.
  unlink(ready.c_str());
  rmdir(folder);
  if (!up) why_ = "openbox did not start";
  return up;
}

}  // namespace tp::test
