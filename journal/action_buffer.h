#pragma once
// One game's actions kept in memory as the rules tell them, for a journal
// that takes whole games at once (the strategy lab's).

#include <vector>

#include "game/play_events.h"
#include "journal/recorded_game.h"

namespace tp::journal {

class ActionBuffer final : public PlayObserver {
 public:
  void played(const PlayEvent& event) override {
    actions.push_back(actionOf(event, static_cast<int32_t>(actions.size() + 1), millisecondsNow()));
  }
  std::vector<RecordedAction> actions;
};

}  // namespace tp::journal
