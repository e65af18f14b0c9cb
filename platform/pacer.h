#pragma once
// Time, as the rules see it: blocking pauses and the pumping of pending window
// events. The windowed game repaints and sleeps; tests record the pauses; the
// strategy lab does neither.

namespace tp {

class Pacer {
 public:
  virtual ~Pacer() = default;
  // Shows what has changed on screen, then blocks for the given milliseconds.
  // No window event runs during a pause.
  virtual void pause(int milliseconds) = 0;
  // Lets pending window events run, then returns.
  virtual void pumpEvents() = 0;
  // Waits for at least one window event and runs it (used while a computer
  // player waits for the options panel to close).
  virtual void waitForEvents() { pumpEvents(); }
};

}  // namespace tp
