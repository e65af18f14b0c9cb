// What one click sets aside, on every ordered roll of one to six dice: the
// rule against a reference worked out from the faces alone, the die click of
// the rules against the rule, and every way the solver offers against the
// clicks that make it.

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/click_group.h"
#include "game/game.h"
#include "game/headless.h"
#include "game/new_game.h"
#include "game/scoring.h"
#include "game/solver/set_aside.h"

namespace tp {
namespace {

using Faces = std::vector<int>;

// Calls f(faces) for every ordered roll of 1 to 6 dice; returns how many.
template <class F>
int forEveryRoll(F&& f) {
  int rolls = 0;
  for (int n = 1; n <= 6; ++n) {
    Faces faces(static_cast<size_t>(n), 1);
    for (;;) {
      f(faces);
      ++rolls;
      int k = n - 1;
      while (k >= 0 && faces[static_cast<size_t>(k)] == 6) faces[static_cast<size_t>(k--)] = 1;
      if (k < 0) break;
      ++faces[static_cast<size_t>(k)];
    }
  }
  return rolls;
}

constexpr int kAllOrderedRolls = 6 + 36 + 216 + 1296 + 7776 + 46656;

std::string shown(const Faces& faces) {
  std::string text;
  for (int f : faces) text += std::to_string(f);
  return text;
}

std::array<ScoringCode, 6> codesOf(const Faces& faces) {
  std::array<int16_t, 6> values{kNoDie, kNoDie, kNoDie, kNoDie, kNoDie, kNoDie};
  for (size_t i = 0; i < faces.size(); ++i) values[i] = static_cast<int16_t>(faces[i]);
  return scoreRoll(values, static_cast<uint8_t>(faces.size()));
}

unsigned allOf(const Faces& faces) { return (1u << faces.size()) - 1; }

// From the faces alone, as a player would say it: a straight or three pairs
// go together, as do three or more of a face; a 1 or 5 outside those goes
// alone; anything else is not taken.
unsigned referenceGroup(const Faces& faces, size_t place) {
  std::array<int, 7> count{};
  for (int f : faces) ++count[static_cast<size_t>(f)];
  const bool six = faces.size() == 6;
  const bool straight = six && std::all_of(count.begin() + 1, count.end(), [](int c) { return c == 1; });
  const bool threePairs = six && std::all_of(count.begin() + 1, count.end(), [](int c) { return c == 0 || c == 2; });
  if (straight || threePairs) return allOf(faces);
  const int face = faces[place];
  if (count[static_cast<size_t>(face)] >= 3) {
    unsigned same = 0;
    for (size_t i = 0; i < faces.size(); ++i) same |= (faces[i] == face ? 1u : 0u) << i;
    return same;
  }
  return face == 1 || face == 5 ? 1u << place : 0;
}

TEST(ClickGroup, EveryRollTakesASingleOneOrFiveAloneAndEveryOtherGroupWhole) {
  int wrong = 0;
  const int rolls = forEveryRoll([&](const Faces& faces) {
    const auto codes = codesOf(faces);
    for (size_t p = 0; p < faces.size(); ++p) {
      const unsigned expected = referenceGroup(faces, p);
      const unsigned got = clickGroup(codes, allOf(faces), static_cast<int>(p));
      if (got != expected && wrong++ < 5) {
        ADD_FAILURE() << "roll " << shown(faces) << ", place " << p << ": takes " << got << ", not " << expected;
      }
      // A die set aside already is not taken again.
      for (size_t q = 0; q < faces.size(); ++q) {
        const unsigned inPlay = allOf(faces) & ~(1u << q);
        if (q != p && clickGroup(codes, inPlay, static_cast<int>(p)) != (expected & inPlay) && wrong++ < 5) {
          ADD_FAILURE() << "roll " << shown(faces) << ", place " << p << ": takes the die at " << q << " out of play";
        }
      }
    }
  });
  EXPECT_EQ(rolls, kAllOrderedRolls);
  EXPECT_EQ(wrong, 0);
}

// The rules with a board nobody sees, two people at the table.
class HeadlessTable {
 public:
  HeadlessTable() {
    const PlayerRow players[2] = {{"Ann", false, 1, 0}, {"Bob", false, 1, 0}};
    startGame(state, players, 5000, 500);
  }

  // The faces as just rolled and scored, nothing kept yet.
  void lay(const Faces& faces) {
    state.KeptFilled.fill(false);
    state.KeptValue.fill(0);
    state.KeptBeforeRoll = 0;
    state.TurnScore = 0;
    for (size_t i = 0; i < 6; ++i) {
      const bool rolled = i < faces.size();
      state.DiceValue[i] = static_cast<int16_t>(rolled ? faces[i] : kNoDie);
      state.RolledValue[i] = static_cast<int16_t>(rolled ? faces[i] : 0);
    }
    state.DiceInPlay = PlaceFlags::first(faces.size());
    game.Eval(static_cast<uint8_t>(faces.size()));
  }
  // A person's left click on a place of the rolling row: the places it set aside.
  unsigned click(int place) {
    const unsigned before = state.DiceInPlay.mask();
    game.Picture1_MouseUp(static_cast<int16_t>(place), 1, 0, 100, 100);
    return before & ~state.DiceInPlay.mask();
  }
  std::vector<int> kept() const {
    std::vector<int> faces;
    for (size_t k = 0; k < 6 && state.KeptFilled[k]; ++k) faces.push_back(state.KeptValue[k]);
    return faces;
  }

  GameState state;
  PlayOptions options;
  HeadlessBoard board;
  InstantPacer pacer;
  SeededDice dice;
  UnaskedPrompts prompts;
  SilentSounds sounds;
  NoScorepad scorepad;
  Game game{state, options, GameServices{board, pacer, dice, prompts, sounds, scorepad}};
};

std::vector<int> facesAt(const Faces& faces, unsigned places) {
  std::vector<int> taken;
  for (size_t i = 0; i < faces.size(); ++i) {
    if ((places >> i & 1u) != 0) taken.push_back(faces[i]);
  }
  std::sort(taken.begin(), taken.end());
  return taken;
}

TEST(ClickGroup, TheDieClickSetsAsideTheClickGroupForItsPointsSortedByFace) {
  HeadlessTable t;
  int wrong = 0;
  forEveryRoll([&](const Faces& faces) {
    const auto codes = codesOf(faces);
    for (size_t p = 0; p < faces.size(); ++p) {
      if (!codes[p].scores()) continue;
      t.lay(faces);
      const unsigned expected = clickGroup(codes, allOf(faces), static_cast<int>(p));
      const unsigned took = t.click(static_cast<int>(p));
      if ((took != expected || t.state.TurnScore != pointsFor(codes[p]) || t.kept() != facesAt(faces, expected)) &&
          wrong++ < 5) {
        ADD_FAILURE() << "roll " << shown(faces) << ", place " << p << ": set aside " << took << " for "
                      << t.state.TurnScore << ", not " << expected << " for " << pointsFor(codes[p]);
      }
    }
  });
  EXPECT_EQ(wrong, 0);
}

// The ways a reference finds by trying every choice of click groups: those
// that take something and leave a die that scores nothing or no die, each
// told by the faces it takes.
std::set<std::vector<int>> referenceWays(const Faces& faces) {
  std::vector<unsigned> groups;
  unsigned scorers = 0;
  for (size_t p = 0; p < faces.size(); ++p) {
    const unsigned group = referenceGroup(faces, p);
    scorers |= group;
    if (group != 0 && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  const bool nonScorer = scorers != allOf(faces);
  std::set<std::vector<int>> ways;
  for (unsigned choice = 1; choice < (1u << groups.size()); ++choice) {
    unsigned taken = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      if ((choice >> g & 1u) != 0) taken |= groups[g];
    }
    if (nonScorer || taken == scorers) ways.insert(facesAt(faces, taken));
  }
  return ways;
}

TEST(ClickGroup, EveryWayTheSolverOffersIsMadeByItsClicksAsTheGameTakesThem) {
  HeadlessTable t;
  int wrong = 0;
  const auto fail = [&](const Faces& faces, const std::string& what) {
    if (wrong++ < 5) ADD_FAILURE() << "roll " << shown(faces) << ": " << what;
  };
  forEveryRoll([&](const Faces& faces) {
    const auto codes = codesOf(faces);
    std::vector<solver::DieInPlay> inPlay;
    for (size_t i = 0; i < faces.size(); ++i) inPlay.push_back({static_cast<int>(i), faces[i], codes[i]});
    std::set<std::vector<int>> offered;
    for (const solver::SetAside& way : solver::legalSetAsides(inPlay, false)) {
      unsigned promised = 0;
      for (const solver::DieInPlay& die : way.taken) promised |= 1u << die.place;
      if (!offered.insert(facesAt(faces, promised)).second) fail(faces, "a way offered twice");
      t.lay(faces);
      unsigned took = 0;
      for (int place : way.clicks) took |= t.click(place);
      if (took != promised || t.state.TurnScore != way.points) {
        fail(faces, "clicks set aside " + std::to_string(took) + " for " + std::to_string(t.state.TurnScore) +
                        ", the way promised " + std::to_string(promised) + " for " + std::to_string(way.points));
      }
      if (way.diceLeft != static_cast<int>(faces.size() - way.taken.size())) fail(faces, "dice left miscounted");
    }
    if (offered != referenceWays(faces)) fail(faces, "the ways offered are not the ways the clicks make");
  });
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace tp
