#pragma once
// A board that keeps what the window would show: the replay plays a game on
// it, and the window then shows the picture it was left with (the dice of
// both rows, the markers, the divider, the buttons, the texts, the last-round
// label and where the status line stands).

#include <array>
#include <string>

#include "game/board.h"
#include "game/game_state.h"

namespace tp::journal {

struct BoardPicture {
  std::array<int, 16> faces{};  // by place (0-5 the rolling row, 10-15 the kept row); 0: no die
  std::array<bool, 6> markers{};
  int dividerSlot = 0;  // 1 to 5: left of that kept slot; 0: hidden
  bool rollEnabled = false;
  bool passEnabled = false;
  bool rollingRowEnabled = true;
  std::string status;
  int32_t turnScore = 0;
  std::string playerName;
  std::string lastRollCaption;
  bool lastRollVisible = false;
  int statusLineMoved = 0;  // twips, downwards, from where a game starts it

  bool operator==(const BoardPicture&) const = default;
};

// The board as Play leaves it for the first player of a new game.
BoardPicture startingPicture(const GameState& state);

class PictureBoard final : public Board {
 public:
  explicit PictureBoard(BoardPicture start = {}) : picture_(std::move(start)) {}
  const BoardPicture& picture() const { return picture_; }

  void showDie(int place, int face) override { picture_.faces[static_cast<size_t>(place)] = face; }
  void clearDie(int place) override { picture_.faces[static_cast<size_t>(place)] = 0; }
  void setMarkerVisible(int position, bool visible) override {
    picture_.markers[static_cast<size_t>(position)] = visible;
  }
  bool markerVisible(int position) const override { return picture_.markers[static_cast<size_t>(position)]; }
  void showDivider(int slot) override { picture_.dividerSlot = slot; }
  void hideDivider() override { picture_.dividerSlot = 0; }
  void setRollEnabled(bool enabled) override { picture_.rollEnabled = enabled; }
  bool rollEnabled() const override { return picture_.rollEnabled; }
  void setPassEnabled(bool enabled) override { picture_.passEnabled = enabled; }
  bool passEnabled() const override { return picture_.passEnabled; }
  void setRollingRowEnabled(bool enabled) override { picture_.rollingRowEnabled = enabled; }
  bool rollingRowEnabled() const override { return picture_.rollingRowEnabled; }
  void setStatus(std::string_view text) override { picture_.status = text; }
  void setTurnScore(int32_t score) override { picture_.turnScore = score; }
  void setPlayerName(std::string_view text) override { picture_.playerName = text; }
  void setLastRollCaption(std::string_view text) override { picture_.lastRollCaption = text; }
  void setLastRollVisible(bool visible) override { picture_.lastRollVisible = visible; }
  bool lastRollVisible() const override { return picture_.lastRollVisible; }
  void moveStatusLine(int twipsDown) override { picture_.statusLineMoved += twipsDown; }
  void beep() override {}
  void setBusyCursor(bool) override {}
  void repaint() override {}

 private:
  BoardPicture picture_;
};

}  // namespace tp::journal
