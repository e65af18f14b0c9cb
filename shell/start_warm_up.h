#pragma once
// Work the first paint waits for but that needs no window, done on threads of
// their own while the main thread builds the window and waits on the X
// server: fontconfig reads its configuration and caches at once, and once the
// application object exists the font database is filled and, on X, the
// session bus is connected to (the windows' accessibility connects to it
// before the first paint and would otherwise wait for it there).

#include <semaphore>
#include <thread>

namespace tp {

class StartWarmUp {
 public:
  // Starts at once: before the application object exists.
  StartWarmUp();
  // Joins the threads: they must end while the application object still exists.
  ~StartWarmUp();
  StartWarmUp(const StartWarmUp&) = delete;
  StartWarmUp& operator=(const StartWarmUp&) = delete;

  // The application object exists (and the font substitutes are in): the
  // font database and the session bus may be prepared.
  void applicationMade();
  // Waits for the threads. Without applicationMade() first, only fontconfig was prepared.
  void finish();

 private:
  // Lets the fonts' thread go on, once.
  void release();

  std::binary_semaphore go_{0};
  bool released_ = false;
  bool applicationMade_ = false;  // written before the release, read after it
  std::thread fonts_;
  std::thread bus_;
};

}  // namespace tp
