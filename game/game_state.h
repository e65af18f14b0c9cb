#pragma once
// The state of the game: the player table, the game parameters, the turn and
// the dice tray. One GameState lives as long as the program; the rules (game/,
// players/) read and write it, the windows show it. Nothing of it is saved
// between runs. The application's own flags and paths are in shell/app_state.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/place_flags.h"
#include "game/scoring_code.h"
#include "game/turn_phase.h"

namespace tp {

inline constexpr uint8_t kNoPlayer = 99;  // WhoTurn with no game, WentOutPlayer while nobody has
inline constexpr int16_t kNoDie = 99;     // DiceValue of a position not rolled in this roll
inline constexpr int kMaxPlayers = 8;
// Rows of the player table: one more than players, for the table has always
// had nine; the last row is never seated.
inline constexpr std::size_t kPlayerRows = kMaxPlayers + 1;
// The longest name the name boxes take; a name read from a file is cut to it.
inline constexpr int kMaxNameLength = 14;

// ComputerStyle: stored as PlayerStyle, shown in this order in the style lists.
// The numbers are stored identifiers; never renumber them. Expert came later,
// after the seven, so that saved setups read as before. MaxPoints belongs to
// the strategy lab alone (the most points on average, as Expert played before
// it played for the win): no style list shows it, so no setup stores it.
enum class ComputerStyle : uint8_t {
  Normal = 1,
  Cautious = 2,
  Fearless = 3,
  Simple = 4,
  Random = 5,
  Genius = 6,
  Moron = 7,
  Expert = 8,
  MaxPoints = 9
};

// ComputerSpeed, stored under "ComputerFast".
namespace speed {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t Fast = 1;
inline constexpr int32_t Ridiculous = 2;
}  // namespace speed

struct PlayerRow {
  std::string PlayerName;
  bool PlayerIsComputer = false;
  uint8_t PlayerStyle = 1;  // a ComputerStyle number
  int32_t PlayerScore = 0;  // 32 bits: a good game must never overflow
};

struct GameState {
  // Player table: rows 0 to NumPlayers - 1 take part, in seating order.
  std::array<PlayerRow, kPlayerRows> Players{};

  // Game parameters.
  uint8_t NumPlayers = 0;
  int32_t PlayToScore = 5000;
  int32_t BreakInScore = 500;

  // Turn state.
  uint8_t WhoTurn = kNoPlayer;
  int32_t TurnScore = 0;
  Phase TurnPhase = Phase::none;
  Phase UndoPhase = Phase::none;
  int32_t UndoTurnScore = 0;
  uint8_t KeptBeforeRoll = 0;
  bool Farkled = false;
  bool BankAllowed = false;
  uint8_t WentOutPlayer = kNoPlayer;
  bool GameEnded = false;
  bool ComputerTurnDone = false;
  uint8_t WinnerIndex = 0;

  // Dice tray: the rolling row (positions 0-5) and the kept row (slots 0-5).
  std::array<int16_t, 6> DiceValue{kNoDie, kNoDie, kNoDie, kNoDie, kNoDie, kNoDie};
  std::array<ScoringCode, 6> DiceCode{};
  PlaceFlags DiceInPlay{};
  std::array<int16_t, 6> RolledValue{};
  PlaceFlags ComputerKeep{};
  std::array<int16_t, 6> KeptValue{};
  PlaceFlags KeptFilled{};

  // Players the coach advised during one of their turns of this game: their
  // banks and wins stay out of the high score lists.
  std::array<bool, kPlayerRows> CoachHelped{};

  PlayerRow& current() { return Players[WhoTurn]; }
  const PlayerRow& current() const { return Players[WhoTurn]; }
  bool gameInProgress() const { return WhoTurn != kNoPlayer; }
};

}  // namespace tp
