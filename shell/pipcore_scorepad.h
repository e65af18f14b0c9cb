#pragma once
// The game's scorepad: the library's scorepad window beside the main window.

#include "game/services.h"
#include "platform/pipcore_binding.h"

namespace tp {

class PipcoreScorepad final : public Scorepad {
 public:
  // The main window (as a QWidget*) that the scorepad stands beside.
  void setOwner(void* mainWindow) { owner_ = mainWindow; }

  void setGameInfo(int32_t players, int32_t playTo, int32_t breakIn) override {
    pipcore().ScorepadSetGameInfo(players, playTo, breakIn);
  }
  void setPlayer(int32_t index, const std::string& name, int32_t personFlag) override {
    pipcore().ScorepadSetPlayer(index, name, personFlag);
  }
  void setPlayerScore(int32_t index, int32_t score) override { pipcore().ScorepadSetPlayerScore(index, score); }
  void setActivePlayer(int32_t index) override { pipcore().ScorepadSetActivePlayer(index); }
  void show() override {
    pipcore().ShowScorepadWindow(owner_);
    shown_ = true;
  }
  void close() override {
    pipcore().CloseScorepadWindow();
    shown_ = false;
  }
  // The main window moved or changed its width: an open scorepad stands beside it again.
  void followOwner() {
    if (shown_) pipcore().ShowScorepadWindow(owner_);
  }

 private:
  void* owner_ = nullptr;
  bool shown_ = false;
};

}  // namespace tp
