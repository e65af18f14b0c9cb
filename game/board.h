#pragma once
// The board as the rules see it: the narrow interface through which a turn
// shows itself. The main window implements it with widgets; tests record the
// calls; the strategy lab keeps only the button states.
//
// Dice places use the main window's numbering: 0-5 the rolling row, 10-15 the
// kept row (kept slot k is place 10 + k).

#include <cstdint>
#include <string_view>

namespace tp {

class Board {
 public:
  virtual ~Board() = default;

  virtual void showDie(int place, int face) = 0;
  virtual void clearDie(int place) = 0;

  virtual void setMarkerVisible(int position, bool visible) = 0;
  virtual bool markerVisible(int position) const = 0;

  // The divider stands just left of kept slot `slot` (1 to 5).
  virtual void showDivider(int slot) = 0;
  virtual void hideDivider() = 0;

  virtual void setRollEnabled(bool enabled) = 0;
  virtual bool rollEnabled() const = 0;
  virtual void setPassEnabled(bool enabled) = 0;
  virtual bool passEnabled() const = 0;
  // The rolling row as a whole: disabled while a computer player plays.
  virtual void setRollingRowEnabled(bool enabled) = 0;
  virtual bool rollingRowEnabled() const = 0;

  // The status line; shows at once, even while a long operation runs.
  virtual void setStatus(std::string_view text) = 0;
  virtual void setTurnScore(int32_t score) = 0;
  virtual void setPlayerName(std::string_view text) = 0;

  // The last-round label and the status line's place above it.
  virtual void setLastRollCaption(std::string_view text) = 0;
  virtual void setLastRollVisible(bool visible) = 0;
  virtual bool lastRollVisible() const = 0;
  virtual void moveStatusLine(int twipsDown) = 0;

  virtual void beep() = 0;
  virtual void setBusyCursor(bool busy) = 0;
  // Repaints the whole window at once.
  virtual void repaint() = 0;

  // False for a board nobody sees: the rules then skip what only shows
  // (faces, texts, the divider, the cursor), and keep telling it what they
  // read back (buttons, markers, the last-round label).
  virtual bool shown() const { return true; }
};

}  // namespace tp
