// The roll action: rolls every die not in the kept row, animates, scores the
// faces and tells the player what may come next.

#include <cstring>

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

// By a number of dice n (0 to 6): all ones for the first n places, else zero,
// masks that pick the first n values instead of comparing each place with n.
constexpr auto kFirstPlaces = [] {
  std::array<std::array<int16_t, 6>, 7> table{};
  for (size_t n = 0; n <= 6; ++n) {
    for (size_t i = 0; i < n; ++i) table[n][i] = -1;
  }
  return table;
}();

// `values` where `keep` is all ones, 0 where it is zero: the row as one
// eight-byte and one four-byte number, so two ANDs instead of six.
std::array<int16_t, 6> keptPart(const std::array<int16_t, 6>& values, const std::array<int16_t, 6>& keep) {
  uint64_t low, keepLow;
  uint32_t high, keepHigh;
  std::memcpy(&low, values.data(), 8);
  std::memcpy(&high, values.data() + 4, 4);
  std::memcpy(&keepLow, keep.data(), 8);
  std::memcpy(&keepHigh, keep.data() + 4, 4);
  low &= keepLow;
  high &= keepHigh;
  std::array<int16_t, 6> row;
  std::memcpy(row.data(), &low, 8);
  std::memcpy(row.data() + 4, &high, 4);
  return row;
}
// What the sort adds to the value of each place past the first n: place i
// gets (8 + i) * 65536, above any 16-bit value and below the next place's.
constexpr auto kUnusedRaise = [] {
  std::array<std::array<int32_t, 6>, 7> table{};
  for (size_t n = 0; n <= 6; ++n) {
    for (size_t i = n; i < 6; ++i) table[n][i] = static_cast<int32_t>((8 + i) << 16);
  }
  return table;
}();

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
        s_.RolledValue = keptPart(s_.DiceValue, kFirstPlaces[HowMany]);
      },
      HowMany);
}

// The first SortHowMany faces in ascending order, by the twelve
// compare-exchanges of a sorting network for six, in five layers. Nothing
// here branches on the faces (the exchanges compile to conditional moves, the
// places to sort are chosen by a table): on random faces a branch would
// mispredict at nearly every comparison. Each unused place joins the sort
// raised above every face by a step of its own, larger for a later place, so
// the network leaves it where it was; cutting the raise off gives it back.
void Game::Bubble(int16_t SortHowMany) {
  trapped(
      "frmMain.Bubble(SortHowMany)",
      [&] {
        if (SortHowMany < 0 || SortHowMany > 6) tp::raise(err::SubscriptOutOfRange);
        const std::array<int32_t, 6>& raise = kUnusedRaise[static_cast<size_t>(SortHowMany)];
        const auto in = [&](size_t i) { return s_.DiceValue[i] + raise[i]; };
        int32_t v0 = in(0), v1 = in(1), v2 = in(2), v3 = in(3), v4 = in(4), v5 = in(5);
        const auto exchange = [](int32_t& a, int32_t& b) {
          const int32_t low = a < b ? a : b;
          const int32_t high = a < b ? b : a;
          a = low;
          b = high;
        };
        exchange(v0, v5), exchange(v1, v3), exchange(v2, v4);
        exchange(v1, v2), exchange(v3, v4);
        exchange(v0, v3), exchange(v2, v5);
        exchange(v0, v1), exchange(v2, v3), exchange(v4, v5);
        exchange(v1, v2), exchange(v3, v4);
        // The low 16 bits are the face, or the unused place's own value.
        const auto out = [&](size_t i, int32_t v) { s_.DiceValue[i] = static_cast<int16_t>(v); };
        out(0, v0), out(1, v1), out(2, v2), out(3, v3), out(4, v4), out(5, v5);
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
