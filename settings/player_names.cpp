/*
 * Translates default player names between their stored form and the displayed one. Both directions
 * build the displayed name from shownPattern, so they agree as long as the language stays the
 * same.
 */
#include "settings/player_names.h"

#include "platform/shown_text.h"

namespace tp {

namespace {

constexpr std::string_view kStoredWord = "Player";

std::string shownPattern() { return translate("PlayerNames", "Player%1"); }

// "Player" of "Player%1", "Gracz" of "Gracz%1"; empty where %1 comes first.
std::string shownWord() {
  const std::string pattern = shownPattern();
  return pattern.substr(0, pattern.find("%1"));
}

bool startsWith(std::string_view text, std::string_view start) {
  // An empty start matches nothing; otherwise a translation that begins with %1 would make any
  // name count as a default one.
  return !start.empty() && text.substr(0, start.size()) == start;
}

}  // namespace

std::string defaultPlayerName(int number) { return withArgs(shownPattern(), {std::to_string(number)}); }

std::string shownPlayerName(std::string_view stored) {
  for (int number = 1; number <= 8; ++number) {
    // The whole text must match, so "Player9" or "Player1a" is shown as stored.
    if (stored == std::string(kStoredWord) + std::to_string(number)) return defaultPlayerName(number);
  }
  return std::string(stored);
}

std::string storedPlayerName(std::string_view shown, int number) {
  if (shown == defaultPlayerName(number)) return std::string(kStoredWord) + std::to_string(number);
  return std::string(shown);
}

bool isDefaultPlayerName(std::string_view name) {
  return startsWith(name, kStoredWord) || startsWith(name, shownWord());
}

}  // namespace tp
