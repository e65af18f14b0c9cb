#pragma once
// The board, sounds, scorepad and clock of a game without a window: the
// strategy lab and the tests play through these. The board keeps only what
// the rules read back (button states, markers, the last-round label), and
// says it is not shown, so the rules do not send it what only shows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/services.h"
#include "pipcore/die_generator.h"
#include "platform/pacer.h"
#include "platform/prompts.h"

namespace tp {

class HeadlessBoard : public Board {
 public:
  void showDie(int, int) override {}
  void clearDie(int) override {}
  void setMarkerVisible(int position, bool visible) override { markers_[position] = visible; }
  bool markerVisible(int position) const override { return markers_[position]; }
  void showDivider(int) override {}
  void hideDivider() override {}
  void setRollEnabled(bool enabled) override { roll_ = enabled; }
  bool rollEnabled() const override { return roll_; }
  void setPassEnabled(bool enabled) override { pass_ = enabled; }
  bool passEnabled() const override { return pass_; }
  void setRollingRowEnabled(bool enabled) override { rollingRow_ = enabled; }
  bool rollingRowEnabled() const override { return rollingRow_; }
  void setStatus(std::string_view) override {}
  void setTurnScore(int32_t) override {}
  void setPlayerName(std::string_view) override {}
  void setLastRollCaption(std::string_view) override {}
  void setLastRollVisible(bool visible) override { lastRoll_ = visible; }
  bool lastRollVisible() const override { return lastRoll_; }
  void moveStatusLine(int) override {}
  void beep() override {}
  void setBusyCursor(bool) override {}
  void repaint() override {}
  bool shown() const override { return false; }

 private:
  std::array<bool, 6> markers_{};
  bool roll_ = false;
  bool pass_ = false;
  bool rollingRow_ = true;
  bool lastRoll_ = false;
};

class SilentSounds final : public SoundEffects {
 public:
  void playEvent(std::string_view) override {}
  void playGoingOut() override {}
};

class NoScorepad : public Scorepad {
 public:
  void setGameInfo(int32_t, int32_t, int32_t) override {}
  void setPlayer(int32_t, const std::string&, int32_t) override {}
  void setPlayerScore(int32_t, int32_t) override {}
  void setActivePlayer(int32_t) override {}
  void show() override {}
  void close() override {}
};

// Nobody to answer: computer players alone, or a replay, ask nothing of a
// person; a message box takes its first answer, an input box its preset.
class UnaskedPrompts final : public Prompts {
 public:
  MsgResult messageBox(std::string_view, MsgButtons buttons, MsgIcon, std::string_view) override {
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view preset) override {
    return std::string(preset);
  }
  std::optional<std::string> openFile(std::string_view, std::string_view) override { return std::nullopt; }
};

// No waiting at all: pauses and event pumping return at once.
class InstantPacer final : public Pacer {
 public:
  void pause(int) override {}
  void pumpEvents() override {}
};

// Faces from the die generator started at a chosen state.
class SeededDice final : public DieSource {
 public:
  explicit SeededDice(uint32_t state = 1) : generator_(state) {}
  int32_t roll(int32_t) override { return generator_.nextFace(); }
  void rollSix(std::span<int32_t> faces) override {
    for (int32_t& face : faces) face = generator_.nextFace();
  }
  DieGenerator& generator() { return generator_; }

 private:
  DieGenerator generator_;
};

}  // namespace tp
