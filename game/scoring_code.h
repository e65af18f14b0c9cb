#pragma once
// The scoring code of one die position, as the evaluation of a roll gives it:
// "0" scores nothing, "99" no die, "1" and "5" single dice, "a" to "x" three to
// six of a kind, "y" the straight, "z" three pairs. Every code has one point
// value for its whole group.

#include <cstdint>
#include <string_view>

namespace tp {

class ScoringCode {
 public:
  constexpr ScoringCode() = default;

  static constexpr ScoringCode nothing() { return ScoringCode('0'); }
  static constexpr ScoringCode noDie() { return ScoringCode('#'); }
  static constexpr ScoringCode single(int face) { return ScoringCode(face == 1 ? '1' : '5'); }
  // "a" to "x": three, four, five or six of a kind (count 3..6) of a face 1..6.
  static constexpr ScoringCode ofAKind(int count, int face) {
    return ScoringCode(static_cast<char>('a' + (count - 3) * 6 + (face - 1)));
  }
  static constexpr ScoringCode straight() { return ScoringCode('y'); }
  static constexpr ScoringCode threePairs() { return ScoringCode('z'); }
  // From the code's text ("0", "99", "1", "5", "a" .. "z"); nothing() for any other text.
  static constexpr ScoringCode fromText(std::string_view t) {
    if (t == "99") return noDie();
    if (t.size() == 1 && (t[0] == '1' || t[0] == '5' || (t[0] >= 'a' && t[0] <= 'z'))) return ScoringCode(t[0]);
    return nothing();
  }

  constexpr std::string_view text() const {
    if (c_ == '#') return "99";
    return std::string_view(&kLetters[index()], 1);
  }
  constexpr bool isNothing() const { return c_ == '0'; }
  constexpr bool isNoDie() const { return c_ == '#'; }
  // A code other than "0" and "99": the die belongs to a scoring group.
  constexpr bool scores() const { return c_ != '0' && c_ != '#'; }
  constexpr bool isSingle() const { return c_ == '1' || c_ == '5'; }
  // "a" to "x"
  constexpr bool isOfAKind() const { return c_ >= 'a' && c_ <= 'x'; }
  // "y" or "z": a group of all six dice
  constexpr bool isAllSix() const { return c_ == 'y' || c_ == 'z'; }
  constexpr char letter() const { return c_; }

  friend constexpr bool operator==(ScoringCode, ScoringCode) = default;

 private:
  constexpr explicit ScoringCode(char c) : c_(c) {}
  constexpr int index() const {
    if (c_ >= 'a' && c_ <= 'z') return 3 + (c_ - 'a');
    return c_ == '1' ? 1 : c_ == '5' ? 2 : 0;
  }
  static constexpr char kLetters[] = "015abcdefghijklmnopqrstuvwxyz";
  char c_ = '0';
};

// Points for setting aside the whole group that carries this code; 0 for "0" and "99".
int32_t pointsFor(ScoringCode code);

}  // namespace tp
