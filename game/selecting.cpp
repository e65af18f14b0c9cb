// Setting scoring dice aside, and taking back the dice of the current roll.

#include <algorithm>

#include "diagnostics/trap.h"
#include "game/click_group.h"
#include "game/dice_bits.h"
#include "game/game.h"
#include "game/sound_names.h"
#include "game/status_texts.h"

namespace tp {

namespace {
constexpr int16_t kRightButton = 2;
constexpr int kSetAsidePauseMs = 200;
constexpr int kComputerClickPauseMs = 100;
}  // namespace

void Game::Picture1_MouseUp(int16_t index, int16_t Button, int16_t Shift, float X, float y) {
  // A left click on a place of the rolling row with no die in play does
  // nothing at all; computer players make many (the rest of a group already
  // set aside), so it returns before anything is set up.
  if (Button != kRightButton && index >= 0 && index < 6 && !s_.DiceInPlay[static_cast<size_t>(index)]) return;
  const Move moving(*this);
  int16_t CurrentIndex = index;
  int16_t CurrentDie = 0;
  trapped(
      "frmMain.Picture1_MouseUp(index,Button,Shift,X,y,CurrentIndex,CurrentDie)",
      [&] {
        if (Button == kRightButton) {
          if (io_.board.rollEnabled()) cmdRoll_Click();
          return;
        }
        if (index >= 0 && index < 6) {
          const auto p = static_cast<uint8_t>(index);
          CurrentDie = s_.DiceValue[p];
          const ScoringCode code = s_.DiceCode[p];
          // The die is in play (the check on entry returned otherwise): one
          // that scores nothing only beeps.
          if (code.isNothing()) {
            io_.board.beep();
            return;
          }
          const unsigned keptBefore = s_.KeptFilled.mask();
          setAsideGroup(p);
          const int32_t points = pointsFor(code);
          s_.TurnScore += points;
          setTurnScoreLabel();
          if (currentIsComputer() && options_.ComputerSpeed != speed::Ridiculous) {
            io_.pacer.pause(kComputerClickPauseMs);
          }
          TPMoveit();
          if (observer_) tellSetAside(p, code, points, keptBefore);
        } else if (index >= 10 && index <= 15) {
          CurrentIndex = static_cast<int16_t>(index - 10);
          undoCurrentRoll(static_cast<uint8_t>(CurrentIndex));
        }
      },
      index, Button, Shift, X, y, CurrentIndex, CurrentDie);
}

// The dice the click takes (game/click_group.h) go to the kept row. A group
// of several slides in die by die, a pause apart, in place order; the six of
// a straight or three pairs sorted by face.
void Game::setAsideGroup(uint8_t p) {
  const unsigned group = clickGroup(s_.DiceCode, s_.DiceInPlay.mask(), p);
  const auto take = [&](int i) {
    MoveIt(static_cast<uint8_t>(i));
    s_.DiceInPlay[i] = false;
  };
  if (group == 1u << p) return take(p);
  const bool pace = !ridiculousComputer();
  if (!s_.DiceCode[p].isAllSix()) {
    dice_bits::forEachPlace(group, [&](int i) {
      take(i);
      if (pace) io_.pacer.pause(kSetAsidePauseMs);
    });
    return;
  }
  for (int face = 1; face <= 6; ++face) {
    dice_bits::forEachPlace(group, [&](int i) {
      if (s_.DiceValue[i] != face) return;
      take(i);
      if (pace) io_.pacer.pause(kSetAsidePauseMs);
    });
  }
}

// The dice the group moved fill the kept slots after those filled before it.
void Game::tellSetAside(uint8_t place, ScoringCode code, int32_t points, unsigned keptBefore) {
  const auto before = static_cast<size_t>(dice_bits::placeCount(keptBefore));
  const auto after = static_cast<size_t>(dice_bits::placeCount(s_.KeptFilled.mask()));
  tell(PlayEvent::Kind::SetAside, points, std::span<const int16_t>(s_.KeptValue.data() + before, after - before),
       static_cast<int8_t>(place), code);
}

// Every die kept since the last roll goes back to the rolling row at once,
// with the turn score and phase the roll left.
void Game::undoCurrentRoll(uint8_t k) {
  // Once every die of a roll is set aside, the choice is final.
  if (s_.DiceInPlay.mask() == 0) return;
  if (k < s_.KeptBeforeRoll || !s_.KeptFilled[k]) return;

  bool returned = false;
  for (int slot = s_.KeptBeforeRoll; slot < 6; ++slot) {
    if (!s_.KeptFilled[slot]) continue;
    const int16_t face = s_.KeptValue[slot];
    int j = 0;
    while (j < 6 && !(s_.DiceValue[j] == face && !s_.DiceInPlay[j])) ++j;
    if (j == 6) continue;

    clearDie(10 + slot);
    showDie(j, face);
    s_.RolledValue[j] = face;
    if (options_.MarkScorers) io_.board.setMarkerVisible(j, true);
    s_.KeptFilled[slot] = false;
    s_.KeptValue[slot] = 0;
    s_.DiceInPlay[j] = true;
    s_.TurnScore = s_.UndoTurnScore;
    setTurnScoreLabel();
    s_.TurnPhase = s_.UndoPhase;
    const std::string_view status = texts::afterUndo(s_.TurnPhase);
    if (!status.empty()) sts(status);
    playEvent(sound::Undo);
    io_.board.setRollEnabled(false);
    returned = true;
  }
  if (returned) tell(PlayEvent::Kind::Undo, 0, {}, static_cast<int8_t>(k));
}

void Game::picTray1_MouseUp(int16_t Button, int16_t Shift, float X, float y) {
  trapped(
      "frmMain.picTray1_MouseUp(Button,Shift,X,y)",
      [&] {
        if (Button == kRightButton && io_.board.rollEnabled()) cmdRoll_Click();
      },
      Button, Shift, X, y);
}

void Game::picTray2_MouseUp(int16_t Button, int16_t Shift, float X, float y) {
  trapped(
      "frmMain.picTray2_MouseUp(Button,Shift,X,y)",
      [&] {
        if (Button == kRightButton && io_.board.rollEnabled()) cmdRoll_Click();
      },
      Button, Shift, X, y);
}

void Game::MoveIt(uint8_t WhichOne) {
  trapped(
      "frmMain.MoveIt(WhichOne)",
      [&] {
        if (options_.MarkScorers) io_.board.setMarkerVisible(WhichOne, false);
        playEvent(sound::MoveDie);
        clearDie(WhichOne);
        s_.RolledValue[WhichOne] = 0;
        const int16_t face = s_.DiceValue[WhichOne];

        // The kept row fills from the left without gaps, so the die's slot is the
        // number of dice already kept. It comes in at the right and slides there.
        const int slot = std::min(dice_bits::placeCount(s_.KeptFilled.mask()), 5);
        if (shown_) {
          showDie(15, face);
          for (int k = 4; k >= slot; --k) {
            clearDie(10 + k + 1);
            showDie(10 + k, face);
          }
        }
        s_.KeptFilled[slot] = true;
        s_.KeptValue[slot] = face;
      },
      WhichOne);
}

void Game::TPMoveit() {
  trapped("frmMain.TPMoveit())", [&] {
    s_.BankAllowed = bankAllowedNow();
    const unsigned inPlay = s_.DiceInPlay.mask();
    const unsigned nothing = dice_bits::placesWith(s_.DiceCode, ScoringCode::nothing());
    const bool anyInPlay = inPlay != 0;
    const bool nonScorerInPlay = (inPlay & nothing) != 0;
    const bool scorersLeft = (inPlay & ~nothing) != 0;
    const bool allScore = anyInPlay && !nonScorerInPlay;
    const bool person = !currentIsComputer();
    // A computer player's buttons keep their state where a person's would be enabled.
    const auto enableForPerson = [&](auto setter) {
      if (person) (io_.board.*setter)(true);
    };

    if (allScore) {
      sts(texts::kSelectDice);
      io_.board.setPassEnabled(false);
      io_.board.setRollEnabled(false);
      s_.TurnPhase = Phase::s;
    } else if (!anyInPlay) {
      sts(texts::kHotDice);
      io_.board.setPassEnabled(false);
      enableForPerson(&Board::setRollEnabled);
      s_.TurnPhase = Phase::r;
    } else if (!scorersLeft && !s_.BankAllowed) {
      sts(texts::kRollTheDice);
      io_.board.setPassEnabled(false);
      enableForPerson(&Board::setRollEnabled);
      s_.TurnPhase = Phase::r;
    } else if (!scorersLeft) {
      sts(texts::kRollOrPass);
      enableForPerson(&Board::setPassEnabled);
      enableForPerson(&Board::setRollEnabled);
      s_.TurnPhase = Phase::rp;
    } else if (!s_.BankAllowed) {
      sts(texts::kSelectOrRoll);
      io_.board.setPassEnabled(false);
      enableForPerson(&Board::setRollEnabled);
      s_.TurnPhase = Phase::rs;
    } else {
      sts(texts::kRollSelectOrPass);
      enableForPerson(&Board::setPassEnabled);
      enableForPerson(&Board::setRollEnabled);
      s_.TurnPhase = Phase::rsp;
    }
  });
}

}  // namespace tp
