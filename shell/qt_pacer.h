#pragma once
// Pauses and event pumping of the windowed game: a pause first paints every
// pending change of the windows, then sleeps the user-interface thread, so
// animations show while no window event runs.

#include "platform/pacer.h"

namespace tp {

class QtPacer final : public Pacer {
 public:
  void pause(int milliseconds) override;
  void pumpEvents() override;
  void waitForEvents() override;
};

}  // namespace tp
