#pragma once
// What the rules tell about each action of a game as it happens. A person and
// a computer player play through the same actions, so both are told alike.
// An action is told once its outcome is known (the faces of a roll, the
// points of a group set aside) and before anything in it that may wait: a
// bank before the pass's pause and the high score offer, going out before
// its message box. The game journal records these events and replays them.

#include <cstdint>
#include <span>

#include "game/scoring_code.h"

namespace tp {

struct PlayEvent {
  enum class Kind : uint8_t {
    Roll,      // faces: the roll as it lies (after sorting)
    SetAside,  // place: the rolling-row place clicked; faces: the dice moved, in kept-slot order; code, points
    Undo,      // place: the kept slot clicked; the dice of the roll went back
    Farkle,    // points: the turn score lost
    Bank,      // points: the turn score banked; total: the score it makes
    Pass,      // the dice handed on after a farkle, nothing banked
    WentOut    // the player banked the target first: the last round begins
  };
  Kind kind = Kind::Roll;
  uint8_t seat = 0;  // the player who acted (WhoTurn)
  std::span<const int16_t> faces;
  int8_t place = -1;
  ScoringCode code;
  int32_t points = 0;
  int32_t turnScore = 0;  // TurnScore as the action leaves it, before the dice pass on
  int32_t total = 0;      // the player's banked score as the action leaves it
  // ComputerKeep as the action found it: the places a computer player has
  // clicked since its last roll (its own marks, which it reads to decide).
  uint8_t marks = 0;
};

class PlayObserver {
 public:
  virtual ~PlayObserver() = default;
  virtual void played(const PlayEvent& event) = 0;
};

}  // namespace tp
