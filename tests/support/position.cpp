/*
 * Compares two game states field by field and words the first mismatch for a test's failure
 * message. Apart from the player names, the comparisons go through differ(), which writes its text
 * only on a mismatch, so a chain of || stops there and the text names that one field. The shown()
 * overloads supply the two values as text.
 */
#include "support/position.h"

#include <sstream>

namespace tp::test {

namespace {

// Unary plus promotes small integers to int, so a uint8_t of 3 prints as "3" and not as a control
// character. A value with begin() prints element by element, a space after each.
template <class T>
std::string shown(const T& value) {
  std::ostringstream out;
  if constexpr (requires { value.begin(); }) {
    for (const auto& v : value) out << +v << ' ';
  } else {
    out << +value;
  }
  return out.str();
}

std::string shown(Phase phase) { return std::string(phaseText(phase)); }

// A plain function wins over the template on an exact match, so codes print as their own text.
std::string shown(const std::array<ScoringCode, 6>& codes) {
  std::string text;
  for (ScoringCode c : codes) text += std::string(c.text()) + ' ';
  return text;
}

std::string shown(PlaceFlags flags) { return std::to_string(flags.mask()); }

// With 300 expected and 250 found, TurnScore gives "TurnScore: expected 300, was 250".
template <class T>
bool differ(std::string& out, const char* name, const T& expected, const T& actual) {
  if (expected == actual) return false;
  out = std::string(name) + ": expected " + shown(expected) + ", was " + shown(actual);
  return true;
}

}  // namespace

std::string positionDifference(const GameState& e, const GameState& a) {
  std::string out;
  // Must come first: the seat loop below runs to e.NumPlayers and reads the same rows of both
  // states.
  if (differ(out, "NumPlayers", e.NumPlayers, a.NumPlayers)) return out;
  for (int i = 0; i < e.NumPlayers; ++i) {
    const PlayerRow& pe = e.Players[static_cast<size_t>(i)];
    const PlayerRow& pa = a.Players[static_cast<size_t>(i)];
    // Kept out of differ(), since shown() would print a string as character codes: "Bo" as "66 111
    // ".
    if (pe.PlayerName != pa.PlayerName) return "PlayerName of seat " + std::to_string(i) + " differs";
    if (differ(out, "PlayerIsComputer", pe.PlayerIsComputer, pa.PlayerIsComputer) ||
        differ(out, "PlayerStyle", pe.PlayerStyle, pa.PlayerStyle) ||
        differ(out, "PlayerScore", pe.PlayerScore, pa.PlayerScore)) {
      return out + " (seat " + std::to_string(i) + ")";
    }
  }
  if (differ(out, "PlayToScore", e.PlayToScore, a.PlayToScore) ||
      differ(out, "BreakInScore", e.BreakInScore, a.BreakInScore) || differ(out, "WhoTurn", e.WhoTurn, a.WhoTurn) ||
      differ(out, "TurnScore", e.TurnScore, a.TurnScore) || differ(out, "TurnPhase", e.TurnPhase, a.TurnPhase) ||
      differ(out, "UndoPhase", e.UndoPhase, a.UndoPhase) ||
      differ(out, "UndoTurnScore", e.UndoTurnScore, a.UndoTurnScore) ||
      differ(out, "KeptBeforeRoll", e.KeptBeforeRoll, a.KeptBeforeRoll) ||
      differ(out, "Farkled", e.Farkled, a.Farkled) || differ(out, "BankAllowed", e.BankAllowed, a.BankAllowed) ||
      differ(out, "WentOutPlayer", e.WentOutPlayer, a.WentOutPlayer) ||
      differ(out, "GameEnded", e.GameEnded, a.GameEnded) || differ(out, "WinnerIndex", e.WinnerIndex, a.WinnerIndex) ||
      differ(out, "DiceValue", e.DiceValue, a.DiceValue) || differ(out, "DiceCode", e.DiceCode, a.DiceCode) ||
      differ(out, "DiceInPlay", e.DiceInPlay, a.DiceInPlay) ||
      differ(out, "RolledValue", e.RolledValue, a.RolledValue) || differ(out, "KeptValue", e.KeptValue, a.KeptValue) ||
      differ(out, "KeptFilled", e.KeptFilled, a.KeptFilled) ||
      differ(out, "CoachHelped", e.CoachHelped, a.CoachHelped)) {
    return out;
  }
  if (differ(out, "ComputerKeep", e.ComputerKeep, a.ComputerKeep)) return out;
  return {};
}

}  // namespace tp::test
