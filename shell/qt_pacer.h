#pragma once
// Pauses and event pumping of the windowed game: a pause first paints every
// pending change of the windows, then sleeps the user-interface thread until
// the pause's deadline, so animations show at their own pace while no window
// event runs.

#include "platform/pacer.h"
#include "platform/pause_deadline.h"

namespace tp {

class QtPacer final : public Pacer {
 public:
  void pause(int milliseconds) override;
  void pumpEvents() override;
  void waitForEvents() override;

 private:
  PauseDeadline deadline_;
};

}  // namespace tp
