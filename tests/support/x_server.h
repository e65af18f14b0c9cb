#pragma once
// A private X server for the tests that need real window-system input: Xvfb on
// a display number it picks itself (so parallel test runs never share one),
// with the openbox window manager on it, both ended with the test process.

#include <sys/types.h>

#include <string>

namespace tp::test {

class XServer {
 public:
  XServer() = default;
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Starts Xvfb, then openbox, and points DISPLAY at them. False (with why())
  // when Xvfb is not installed or does not start.
  bool start();
  bool running() const { return xvfb_ > 0; }
  // ":N"
  const std::string& display() const { return display_; }
  const std::string& why() const { return why_; }

 private:
  bool startWindowManager();

  pid_t xvfb_ = -1;
  pid_t wm_ = -1;
  std::string display_;
  std::string why_;
};

// The directory on PATH holding `program`, or empty text.
std::string findOnPath(const std::string& program);

}  // namespace tp::test
