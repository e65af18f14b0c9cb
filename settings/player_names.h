#pragma once
// The names the game gives the seats until their players give their own: stored as "Player1" ...
// "Player8" in the settings, whatever the language, and shown in the player's ("Spieler1").

#include <string>
#include <string_view>

namespace tp {

// The name of seat `number` (1 to 8) in the player's language.
std::string defaultPlayerName(int number);

// A stored name as the dialog shows it: a default name in the player's language, any other as it is.
std::string shownPlayerName(std::string_view stored);

// A name from the dialog as the settings store it: seat `number`'s default name in the player's
// language goes back to "Player<number>", so the file reads the same in every language.
std::string storedPlayerName(std::string_view shown, int number);

// Whether a player still goes by a default name ("Player3", "Spieler3", "Player" alone): such a
// player is asked for a real name before it goes on a list.
bool isDefaultPlayerName(std::string_view name);

}  // namespace tp
