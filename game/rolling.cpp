// The roll action: rolls every die not in the kept row, animates, scores the
// faces and tells the player what may come next.

#include "diagnostics/trap.h"
#include "game/dice_bits.h"
#include "game/game.h"
#include "game/sound_names.h"
#include "game/status_texts.h"

namespace tp {

namespace {

struct Animation {
  std::string_view sound;
  int frames;
  int pauseMs;  // after each die drawn
};

// By the number of dice rolled, 1 to 6: between 300 and 450 ms per roll.
constexpr std::array<Animation, 7> kAnimation = {{{"", 0, 0},
                                                  {sound::OneDie, 20, 20},
                                                  {sound::MultiDie, 15, 15},
                                                  {sound::MultiDie, 10, 13},
                                                  {sound::MultiDie, 8, 13},
                                                  {sound::MultiDie, 7, 11},
                                                  {sound::MultiDie, 5, 10}}};

}  // namespace

void Game::cmdRoll_Click() {
  const Move moving(*this);
  trapped("frmMain.cmdRoll_Click", [&] {
    if (shown_) io_.board.hideDivider();
    if (options_.MarkScorers) hideAllMarkers();
    sts(texts::kRolling);

    uint8_t kept = static_cast<uint8_t>(dice_bits::placeCount(s_.KeptFilled.mask()));
    // The divider parts the dice kept in earlier rolls from those this roll will add.
    if (shown_ && kept >= 1 && kept <= 5) io_.board.showDivider(kept);
    s_.KeptBeforeRoll = kept;

    // Hot dice: all six were set aside, so all six roll again and the turn score stays.
    if (kept == 6) {
      for (int k = 0; k < 6; ++k) {
        clearDie(10 + k);
        s_.KeptValue[k] = 0;
        s_.KeptFilled[k] = false;
      }
      kept = 0;
      s_.KeptBeforeRoll = 0;
    }

    const uint8_t dice = static_cast<uint8_t>(6 - kept);
    s_.DiceInPlay = PlaceFlags::first(dice);
    RollEm(dice);
    Eval(dice);
    if (options_.MarkScorers) {
      for (int i = 0; i < dice; ++i) {
        if (!s_.DiceCode[i].isNothing()) io_.board.setMarkerVisible(i, true);
      }
    }
    tell(PlayEvent::Kind::Roll, 0, std::span<const int16_t>(s_.DiceValue.data(), dice));
    const uint32_t passesBefore = passes_;
    TPRoll();
    // A person's farkle passes the dice from inside TPRoll, and the computer
    // turns that follow run there too: the roll then has no undo point to
    // keep, and none is written over the turns played since.
    if (passes_ != passesBefore) return;
    s_.UndoPhase = s_.TurnPhase;
    s_.UndoTurnScore = s_.TurnScore;
  });
}

void Game::RollEm(uint8_t HowMany) {
  trapped(
      "frmMain.RollEm(HowMany)",
      [&] {
        // Loops for the board alone are not even walked for a board nobody sees.
        if (shown_) {
          for (int i = 0; i < 6; ++i) io_.board.clearDie(i);
        }
        s_.DiceValue.fill(kNoDie);
        if (HowMany < 1 || HowMany > 6) raise(err::SubscriptOutOfRange);

        if (!ridiculousComputer()) {
          const Animation& a = kAnimation[HowMany];
          playEvent(a.sound);
          for (int frame = 0; frame < a.frames; ++frame) {
            for (int i = 0; i < HowMany; ++i) {
              const int16_t v = static_cast<int16_t>(Roll0(6));
              s_.DiceValue[i] = v;
              showDie(i, v);
              io_.pacer.pause(a.pauseMs);
            }
          }
        }
        // The roll itself: these faces, not the last frame's.
        rollFaces(HowMany);
        if (options_.SortDice) Bubble(HowMany);
        if (shown_) {
          for (int i = 0; i < HowMany; ++i) io_.board.showDie(i, s_.DiceValue[i]);
        }
        s_.RolledValue = dice_bits::firstOf(s_.DiceValue, HowMany);
      },
      HowMany);
}

// The first SortHowMany faces in ascending order, by a sorting network that
// does not branch on the faces (dice_bits::sortFirst).
void Game::Bubble(int16_t SortHowMany) {
  trapped(
      "frmMain.Bubble(SortHowMany)",
      [&] {
        if (SortHowMany < 0 || SortHowMany > 6) tp::raise(err::SubscriptOutOfRange);
        dice_bits::sortFirst(s_.DiceValue, SortHowMany);
      },
      SortHowMany);
}

namespace {
[[noreturn, gnu::cold, gnu::noinline]] void faceOutOfRange(int32_t face) {
  raise(err::SubscriptOutOfRange, "Die face out of range: " + std::to_string(face));
}
// A face is drawn as picture cell face - 1.
inline void checkFace(int32_t face) {
  if (face < 1 || face > 6) [[unlikely]]
    faceOutOfRange(face);
}
}  // namespace

int32_t Game::Roll0(uint8_t NumSides) {
  return trapped(
      "Module1.Roll0(NumSides)",
      [&] {
        const int32_t face = io_.dice.roll(static_cast<int32_t>(NumSides));
        checkFace(face);
        return face;
      },
      NumSides);
}

// One call to the dice for the whole roll, under Roll0's name: a bad face
// reports as it would from Roll0.
void Game::rollFaces(uint8_t HowMany) {
  const uint8_t NumSides = 6;
  trapped(
      "Module1.Roll0(NumSides)",
      [&] {
        std::array<int32_t, 6> faces;
        io_.dice.rollSix(std::span(faces.data(), HowMany));
        for (int i = 0; i < HowMany; ++i) {
          checkFace(faces[i]);
          s_.DiceValue[i] = static_cast<int16_t>(faces[i]);
        }
        if (shown_) {
          for (int i = 0; i < HowMany; ++i) io_.board.showDie(i, faces[i]);
        }
      },
      NumSides);
}

void Game::TPRoll() {
  trapped("frmMain.TPRoll())", [&] {
    // All six places at once: the faces are random, so branches would mispredict.
    using namespace dice_bits;
    const unsigned nothing = placesWith(s_.DiceCode, ScoringCode::nothing());
    const unsigned noDie = placesWith(s_.DiceCode, ScoringCode::noDie());
    const bool scores = ((nothing | noDie) ^ kAllPlaces) != 0;
    const bool anyKept = s_.KeptFilled.mask() != 0;
    const bool allScore = (s_.DiceInPlay.mask() & nothing) == 0;
    s_.Farkled = !scores;
    s_.BankAllowed = bankAllowedNow();

    if (allScore) {
      sts(texts::kSelectDice);
      io_.board.setPassEnabled(false);
      io_.board.setRollEnabled(false);
      s_.TurnPhase = Phase::s;
    } else if (s_.Farkled) {
      io_.board.setPassEnabled(false);
      io_.board.setRollEnabled(false);
      // A person's farkle passes the dice from inside; by the time it returns
      // the next player's turn has begun, and "p" is no longer theirs to take.
      const bool computerFarkled = currentIsComputer();
      tell(PlayEvent::Kind::Farkle, s_.TurnScore);
      Farkle();
      if (computerFarkled && s_.WhoTurn != kNoPlayer) s_.TurnPhase = Phase::p;
    } else if (s_.BankAllowed && anyKept) {
      // The Pass button keeps the state the last setting-aside gave it.
      sts(texts::kSelectOrPass);
      io_.board.setRollEnabled(false);
      s_.TurnPhase = Phase::sp;
    } else {
      sts(texts::kSelectDice);
      io_.board.setPassEnabled(false);
      io_.board.setRollEnabled(false);
      s_.TurnPhase = Phase::s;
    }
  });
}

}  // namespace tp
