// Scoring a roll: the code every die gets and the points of each group.

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "support/table.h"

namespace tp {
namespace {

using test::Table;

// Puts the faces at positions 0 to n - 1 (99 elsewhere) and scores them with Eval.
std::array<std::string, 6> evalCodes(Table& t, const std::vector<int>& faces) {
  // Fills the full set of six positions, so a die left by a previous roll in the same Table can't
  // leak into this one.
  for (int i = 0; i < 6; ++i) {
    t.state.DiceValue[i] = static_cast<int16_t>(i < static_cast<int>(faces.size()) ? faces[i] : kNoDie);
  }
  // Eval gets just the number of dice and leaves its result in t.state.DiceCode. The codes of the
  // empty positions are read back too, which lets a case demand 99 there.
  t.game.Eval(static_cast<uint8_t>(faces.size()));
  std::array<std::string, 6> codes;
  for (int i = 0; i < 6; ++i) codes[i] = std::string(t.state.DiceCode[i].text());
  return codes;
}

// The points a roll offers: each single die once, every other group once.
int32_t rollPoints(const std::array<ScoringCode, 6>& codes) {
  int32_t points = 0;
  // A group's letter fixes both its face and its size, so the letter is enough to tell groups
  // apart. For 2-2-2-4-4-4 the set takes b once and d once, giving 200 + 400 = 600.
  std::set<char> groups;
  for (const ScoringCode code : codes) {
    // Singles bypass the set because each one counts: two 1s give 100 + 100, while three dice
    // coded a give 1000 together.
    if (code.isSingle())
      points += pointsFor(code);
    else if (code.scores() && groups.insert(code.letter()).second)
      points += pointsFor(code);
  }
  return points;
}

// Checks the round trip from text to code and back as well as the points, since the other tests
// here compare codes by their text.
TEST(PointsTable, EveryCodeIsWorthItsFixedPoints) {
  // From a to x the letters run in blocks of six, one per face, for three, four, five and six of a
  // kind. Each further die doubles the points: 4s go d 400, j 800, p 1600, v 3200. The straight y
  // and the three pairs z stand outside that pattern.
  const std::map<std::string, int32_t> table = {
      {"1", 100},  {"5", 50},   {"a", 1000}, {"b", 200},  {"c", 300},  {"d", 400},  {"e", 500},  {"f", 600},
      {"g", 2000}, {"h", 400},  {"i", 600},  {"j", 800},  {"k", 1000}, {"l", 1200}, {"m", 4000}, {"n", 800},
      {"o", 1200}, {"p", 1600}, {"q", 2000}, {"r", 2400}, {"s", 8000}, {"t", 1600}, {"u", 2400}, {"v", 3200},
      {"w", 4000}, {"x", 4800}, {"y", 1500}, {"z", 500},  {"0", 0},    {"99", 0}};
  for (const auto& [text, points] : table) {
    const ScoringCode code = ScoringCode::fromText(text);
    EXPECT_EQ(code.text(), text);
    EXPECT_EQ(pointsFor(code), points) << "code " << text;
  }
}

// One roll with the code expected at each position, 99 where no die lies. The points are what the
// whole roll offers, counting a group once.
struct ScoringCase {
  const char* what;
  std::vector<int> faces;
  std::array<const char*, 6> codes;
  int32_t points;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScoringCase. Failures then show the description instead of raw bytes.
void PrintTo(const ScoringCase& c, std::ostream* os) { *os << c.what; }

class ScoringEdgeCases : public testing::TestWithParam<ScoringCase> {};

TEST_P(ScoringEdgeCases, GiveEachDieTheCodeOfItsGroup) {
  const ScoringCase& c = GetParam();
  Table t;
  // Must run before rollPoints below, which reads the codes that this call leaves in t.state.
  const auto codes = evalCodes(t, c.faces);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(codes[i], c.codes[i]) << c.what << ", position " << i;
  EXPECT_EQ(rollPoints(t.state.DiceCode), c.points) << c.what;
}

// The cases sit where rules compete. Three pairs of 1s, 5s and 3s are worth 500 as z, not the 300
// of their singles, and 1-5-1-5-1-1 gives 2000 for the four 1s plus 2 * 50 for the 5s, so 2100.
INSTANTIATE_TEST_SUITE_P(
    Rolls, ScoringEdgeCases,
    testing::Values(
        ScoringCase{"straight in any order", {4, 2, 6, 1, 5, 3}, {"y", "y", "y", "y", "y", "y"}, 1500},
        ScoringCase{"three pairs that score nothing alone", {2, 2, 3, 3, 6, 6}, {"z", "z", "z", "z", "z", "z"}, 500},
        ScoringCase{"three pairs of 1s, 5s and 3s", {1, 1, 5, 5, 3, 3}, {"z", "z", "z", "z", "z", "z"}, 500},
        ScoringCase{"six 1s", {1, 1, 1, 1, 1, 1}, {"s", "s", "s", "s", "s", "s"}, 8000},
        ScoringCase{"six 6s", {6, 6, 6, 6, 6, 6}, {"x", "x", "x", "x", "x", "x"}, 4800},
        ScoringCase{"four 4s with a pair is not three pairs", {4, 4, 4, 4, 2, 2}, {"j", "j", "j", "j", "0", "0"}, 800},
        ScoringCase{"four 3s with a pair of 5s", {3, 3, 3, 3, 5, 5}, {"i", "i", "i", "i", "5", "5"}, 700},
        ScoringCase{"four 1s with a pair of 5s", {1, 5, 1, 5, 1, 1}, {"g", "5", "g", "5", "g", "g"}, 2100},
        ScoringCase{"two triples are two groups", {2, 2, 2, 4, 4, 4}, {"b", "b", "b", "d", "d", "d"}, 600},
        ScoringCase{"three 1s and three 5s", {1, 5, 1, 5, 1, 5}, {"a", "e", "a", "e", "a", "e"}, 1500},
        ScoringCase{"five 1s and a 5", {1, 1, 1, 5, 1, 1}, {"m", "m", "m", "5", "m", "m"}, 4050},
        ScoringCase{"five dice: three 1s and two 5s", {1, 1, 1, 5, 5}, {"a", "a", "a", "5", "5", "99"}, 1100},
        ScoringCase{"five 2s of five dice", {2, 2, 2, 2, 2}, {"n", "n", "n", "n", "n", "99"}, 800},
        ScoringCase{"four 5s of four dice", {5, 5, 5, 5}, {"k", "k", "k", "k", "99", "99"}, 1000},
        ScoringCase{"three 5s of three dice", {5, 5, 5}, {"e", "e", "e", "99", "99", "99"}, 500},
        ScoringCase{"two dice that farkle", {3, 4}, {"0", "0", "99", "99", "99", "99"}, 0},
        ScoringCase{"two single 1s", {1, 1}, {"1", "1", "99", "99", "99", "99"}, 200},
        ScoringCase{"one die showing 1", {1}, {"1", "99", "99", "99", "99", "99"}, 100},
        ScoringCase{"one die showing 2", {2}, {"0", "99", "99", "99", "99", "99"}, 0},
        ScoringCase{"five dice 1-2-3-4-5 are no straight", {1, 2, 3, 4, 5}, {"1", "0", "0", "0", "5", "99"}, 150},
        ScoringCase{"1-2-3-4-5-5 is no straight", {1, 2, 3, 4, 5, 5}, {"1", "0", "0", "0", "5", "5"}, 200},
        ScoringCase{"pairs in five dice are no three pairs", {2, 2, 3, 3, 5}, {"0", "0", "0", "0", "5", "99"}, 50}));

// An independent statement of the rules, per face instead of by overwriting:
// all six dice as a straight or three pairs, else every face shown three or
// more times is one of-a-kind group, else a 1 or 5 scores alone.
std::array<std::string, 6> referenceCodes(const std::vector<int>& faces, int32_t& points) {
  const int n = static_cast<int>(faces.size());
  // Indexed by the face itself, so slot 0 stays unused and faces must lie between 1 and 6.
  std::array<int, 7> count{};
  for (int f : faces) ++count[f];
  // Both flags start false for fewer than six dice, which rules out 1-2-3-4-5 and 2-2-3-3-5
  // without a further check.
  bool straight = n == 6;
  bool threePairs = n == 6;
  for (int f = 1; f <= 6; ++f) {
    straight = straight && count[f] == 1;
    // With six dice, counts of just 0 and 2 can only mean three different pairs. Four 4s and two
    // 2s fail on the count of 4.
    threePairs = threePairs && (count[f] == 0 || count[f] == 2);
  }
  std::array<std::string, 6> codes;
  codes.fill("99");
  points = 0;
  if (straight || threePairs) {
    for (int i = 0; i < 6; ++i) codes[i] = straight ? "y" : "z";
    points = straight ? 1500 : 500;
    return codes;
  }
  for (int f = 1; f <= 6; ++f) {
    if (count[f] >= 3) {
      const int32_t triple = f == 1 ? 1000 : 100 * f;
      // The shift doubles the triple's value for each die beyond three: four 5s give 500 * 2 =
      // 1000, six 1s give 1000 * 8 = 8000.
      points += triple * (1 << (count[f] - 3));
    } else if (f == 1) {
      // The count is 0, 1 or 2 here, so a face that was not rolled adds nothing.
      points += 100 * count[f];
    } else if (f == 5) {
      points += 50 * count[f];
    }
  }
  for (int i = 0; i < n; ++i) {
    const int f = faces[i];
    // The letter moves six places per extra die and one per face. Four 4s give 6 * 1 + 3 = 9
    // places after a, which is j.
    if (count[f] >= 3)
      codes[i] = std::string(1, static_cast<char>('a' + 6 * (count[f] - 3) + (f - 1)));
    else if (f == 1 || f == 5)
      codes[i] = std::to_string(f);
    else
      codes[i] = "0";
  }
  return codes;
}

// Walks through the ordered rolls of each size with one shared Table, so a result that depended on
// the roll before it would also show up.
TEST(ScoringAllRolls, EveryRollOfOneToSixDiceMatchesTheRulesAndThePointsTable) {
  Table t;
  int rolls = 0;
  for (int n = 1; n <= 6; ++n) {
    std::vector<int> faces(n, 1);
    while (true) {
      int32_t expectedPoints = 0;
      const auto expected = referenceCodes(faces, expectedPoints);
      const auto codes = evalCodes(t, faces);
      ++rolls;
      // The points are summed from the codes through pointsFor, so a wrong entry in the points
      // table fails here even when the codes match.
      if (codes != expected || rollPoints(t.state.DiceCode) != expectedPoints) {
        std::string shown;
        for (int f : faces) shown += std::to_string(f);
        std::string got;
        for (const auto& c : codes) got += c + " ";
        std::string want;
        for (const auto& c : expected) want += c + " ";
        ADD_FAILURE() << "roll " << shown << ": codes " << got << "(expected " << want << "), points "
                      << rollPoints(t.state.DiceCode) << " (expected " << expectedPoints << ")";
        // Stops at the first mismatch, as a broken rule could otherwise report thousands of rolls.
        return;
      }
      // Next ordered roll of n dice.
      int k = n - 1;
      while (k >= 0 && faces[k] == 6) faces[k--] = 1;
      // The roll counts up like an odometer: trailing 6s go back to 1 and the die before them
      // rises, so 2-6-6 becomes 3-1-1. When each die was a 6, k ends at -1 and this size is done.
      if (k < 0) break;
      ++faces[k];
    }
  }
  // The sum is 55986 rolls. It catches an enumeration that ends early and would otherwise pass
  // without having compared much.
  EXPECT_EQ(rolls, 6 + 36 + 216 + 1296 + 7776 + 46656);
}

}  // namespace
}  // namespace tp
