#pragma once
// A board and a clock that remember what a turn did: every status text, the
// dice shown, the pauses made. Tests read them instead of watching a window.
//
// When the recorders share a Timeline, each also writes what it saw there, in
// the order it happened ("status:Rolling...", "pause:200", "sound:MoveDie",
// "roll:off", "active:1" ...), so a test can check the order of a whole turn.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/headless.h"

namespace tp::test {

using Timeline = std::vector<std::string>;

class RecordingBoard : public HeadlessBoard {
 public:
  void showDie(int place, int face) override {
    dice[slotOf(place)] = face;
    drawn.emplace_back(place, face);
  }
  void clearDie(int place) override { dice[slotOf(place)] = 0; }
  void setMarkerVisible(int position, bool visible) override {
    HeadlessBoard::setMarkerVisible(position, visible);
    note(std::string(visible ? "marker on:" : "marker off:") + std::to_string(position));
  }
  void showDivider(int slot) override {
    dividerSlot = slot;
    note("divider:" + std::to_string(slot));
  }
  void hideDivider() override {
    dividerSlot = 0;
    note("divider:hidden");
  }
  void setRollEnabled(bool enabled) override {
    HeadlessBoard::setRollEnabled(enabled);
    note(enabled ? "roll:on" : "roll:off");
  }
  void setPassEnabled(bool enabled) override {
    HeadlessBoard::setPassEnabled(enabled);
    note(enabled ? "pass:on" : "pass:off");
  }
  // Counts disabling against enabling: a computer turn running inside another
  // one would disable the rolling row a second time before enabling it.
  void setRollingRowEnabled(bool enabled) override {
    HeadlessBoard::setRollingRowEnabled(enabled);
    rowDisabledDepth += enabled ? -1 : 1;
    maxRowDisabledDepth = std::max(maxRowDisabledDepth, rowDisabledDepth);
    note(enabled ? "row:on" : "row:off");
  }
  void setStatus(std::string_view text) override {
    statuses.emplace_back(text);
    note("status:" + std::string(text));
    if (onStatus) onStatus(text);
  }
  void setTurnScore(int32_t score) override { turnScore = std::to_string(score); }
  void setPlayerName(std::string_view text) override { playerName = text; }
  void setLastRollCaption(std::string_view text) override {
    lastRollCaption = text;
    lastRollCaptions.emplace_back(text);
    note("caption:" + std::string(text));
  }
  void setLastRollVisible(bool visible) override {
    HeadlessBoard::setLastRollVisible(visible);
    note(visible ? "last round:shown" : "last round:hidden");
  }
  void moveStatusLine(int twipsDown) override {
    statusOffsetTwips += twipsDown;
    note("status moved:" + std::to_string(twipsDown));
  }
  void beep() override {
    ++beeps;
    note("beep");
  }
  void setBusyCursor(bool busy) override {
    busyCursor = busy;
    note(busy ? "cursor:busy" : "cursor:normal");
  }
  void repaint() override { note("repaint"); }
  // Watched like a window: it gets every call a window would.
  bool shown() const override { return true; }

  const std::string& status() const { return statuses.back(); }
  // Face shown at a place (0-5 rolling row, 10-15 kept row); 0 when clear.
  int face(int place) const { return dice[slotOf(place)]; }

  std::vector<std::string> statuses{""};
  std::array<int, 12> dice{};
  // Every face drawn, in order: (place, face).
  std::vector<std::pair<int, int>> drawn;
  int dividerSlot = 0;
  std::string turnScore;
  std::string playerName;
  std::string lastRollCaption;
  std::vector<std::string> lastRollCaptions;
  int statusOffsetTwips = 0;
  int beeps = 0;
  bool busyCursor = false;
  int rowDisabledDepth = 0;
  int maxRowDisabledDepth = 0;
  // Called after each status text is recorded.
  std::function<void(std::string_view)> onStatus;
  Timeline* timeline = nullptr;

 private:
  static int slotOf(int place) { return place >= 10 ? place - 10 + 6 : place; }
  void note(std::string entry) {
    if (timeline) timeline->push_back(std::move(entry));
  }
};

class RecordingPacer : public Pacer {
 public:
  void pause(int ms) override {
    pauses.push_back(ms);
    totalMs += ms;
    if (timeline) timeline->push_back("pause:" + std::to_string(ms));
  }
  void pumpEvents() override {
    ++pumps;
    if (timeline) timeline->push_back("pump");
    events();
  }
  void waitForEvents() override {
    ++waits;
    if (timeline) timeline->push_back("wait");
    events();
  }
  std::vector<int> pauses;
  long totalMs = 0;
  int pumps = 0;
  int waits = 0;
  // Runs as the pending window events would: at every pump and wait.
  std::function<void()> onEvents;
  // Called once when pumps and waits together reach eventLimit (0: never),
  // so that a computer turn that never ends fails its test instead of hanging it.
  long eventLimit = 0;
  std::function<void()> onEventLimit;
  Timeline* timeline = nullptr;

 private:
  void events() {
    if (eventLimit > 0 && pumps + waits == eventLimit && onEventLimit) onEventLimit();
    if (onEvents) onEvents();
  }
};

class RecordingSounds : public SoundEffects {
 public:
  void playEvent(std::string_view name) override {
    events.emplace_back(name);
    if (timeline) timeline->push_back("sound:" + std::string(name));
  }
  void playGoingOut() override {
    ++goingOuts;
    if (timeline) timeline->push_back(std::string(kGoingOut));
  }
  static constexpr std::string_view kGoingOut = "sound:going out";
  std::vector<std::string> events;
  int goingOuts = 0;
  Timeline* timeline = nullptr;
};

class RecordingScorepad : public NoScorepad {
 public:
  void setPlayerScore(int32_t index, int32_t score) override {
    scores.push_back({index, score});
    if (timeline) timeline->push_back("score:" + std::to_string(index) + "=" + std::to_string(score));
  }
  void setActivePlayer(int32_t index) override {
    active.push_back(index);
    if (timeline) timeline->push_back("active:" + std::to_string(index));
  }
  std::vector<std::pair<int32_t, int32_t>> scores;
  std::vector<int32_t> active;
  Timeline* timeline = nullptr;
};

}  // namespace tp::test
