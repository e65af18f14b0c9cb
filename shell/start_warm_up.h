#pragma once
// Work the first paint waits for but that needs no window, done on a thread of
// its own while the main thread builds the window and waits on the X server:
// fontconfig reads its configuration and caches at once, the font database
// is filled once the application object exists, and on X the session bus is
// connected to (the windows' accessibility connects to it before the first
// paint and would otherwise wait for it there).

#include <semaphore>
#include <thread>

namespace tp {

class StartWarmUp {
 public:
  // Starts at once: before the application object exists.
  StartWarmUp();
  // Joins the thread: it must end while the application object still exists.
  ~StartWarmUp();
  StartWarmUp(const StartWarmUp&) = delete;
  StartWarmUp& operator=(const StartWarmUp&) = delete;

  // The application object exists (and the font substitutes are in): the
  // font database and the session bus may be prepared.
  void applicationMade();
  // Waits for the thread. Without applicationMade() first, only fontconfig was prepared.
  void finish();

 private:
  std::binary_semaphore go_{0};
  bool applicationMade_ = false;
  std::thread thread_;
};

}  // namespace tp
