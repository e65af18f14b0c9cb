#pragma once
// Every key of the settings file, all in its section "Info", with the default a
// read passes when the key is absent or empty. Keys are stored identifiers:
// never rename them. Defaults built from folders at run time are in
// game_settings.cpp. Every key is read and written through GameSettings.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/sound_names.h"

namespace tp::keys {

// The one separator of stored lists: the saved game setup and the high score entries.
inline constexpr const char* kListSeparator = "\xC2\xA4";  // "¤"
// Its length in bytes: "¤" takes two in UTF-8, so a field begins that far past it.
inline constexpr std::size_t kListSeparatorLength = std::char_traits<char>::length(kListSeparator);

struct ScalarKey {
  std::string_view key;
  std::string_view fallback;
};

// Read by GameSettings at creation.
inline constexpr ScalarKey Scanned{"Scanned", "False"};
// Read as a Boolean at creation; the welcome window's tick box stores "1" or "0" in it.
inline constexpr ScalarKey ShowWelcome{"ShowWelcomeMessage", "True"};
inline constexpr ScalarKey HSVersion{"HighScoreVersion", "0"};
inline constexpr ScalarKey LastUpdateCheck{"LastUpdateCheck", "0"};
inline constexpr ScalarKey SoundDisabled{"SoundFXOFF", "False"};
inline constexpr ScalarKey PlayToScore{"defPlayToScore", "5000"};
inline constexpr ScalarKey BreakInScore{"defBreakInScore", "500"};
inline constexpr ScalarKey ComputerSpeed{"ComputerFast", "0"};
inline constexpr ScalarKey SortDice{"SortDice", "True"};
inline constexpr ScalarKey MarkScorers{"MarkScorers", "True"};
// The coach panel of the main window, off until the player opens it.
inline constexpr ScalarKey ShowCoach{"ShowCoach", "False"};

// Picture keys: their defaults lie in the user data folder.
inline constexpr std::string_view DiceSet = "DiceSet";
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view TextColor = "TextColor";  // a palette index 0-7

// The saved game setup (saved_setup.h), read afresh at each use.
inline constexpr std::string_view defNumPlayers = "defNumPlayers";
inline constexpr std::string_view defPlayerNameString = "defPlayerNameString";
inline constexpr std::string_view defPlayerIsCompString = "defPlayerIsCompString";
// The style list is written under this spelling and read under
// kReadPlayerStyleString, as the files of every earlier version hold both; a
// read matches a key in any letter case, so the two name one key.
inline constexpr std::string_view defPlayerStyleString = "defPlayerStyleString";
inline constexpr std::string_view kReadPlayerStyleString = "defPlayerstyleString";
// The day the high score prompt was silenced, or kNoDay; read afresh at each prompt.
inline constexpr std::string_view NoHS = "NoHS";
inline constexpr std::string_view kNoDay = "Null";

// The background "no picture".
inline constexpr std::string_view kNoBackground = "(None)";

// The eight sounds by name (names compare exactly, letter case included); each
// is stored under name + "Sound", its default is a file in the temporary folder.
struct SoundKey {
  std::string_view name;
  std::string_view key;
  std::string_view defaultFile;
};

inline constexpr std::array<SoundKey, 8> kSounds{{
    {sound::Farkle, "FarkleSound", "bust.wav"},
    {sound::OneDie, "OneDieSound", "11d.wav"},
    {sound::MultiDie, "MultiDieSound", "33d.wav"},
    {sound::Passem1, "Passem1Sound", "passem1.wav"},
    {sound::Passem2, "Passem2Sound", "passem2.wav"},
    {sound::MoveDie, "MoveDieSound", "moveit.wav"},
    {sound::Undo, "UndoSound", "undo.wav"},
    {sound::GameOver, "GameOverSound", "gameover.wav"},
}};

inline constexpr std::string_view kSoundKeySuffix = "Sound";

// Each key is its sound's name followed by the suffix.
constexpr bool soundKeysFollowTheirNames() {
  for (const SoundKey& sound : kSounds) {
    if (sound.key.size() != sound.name.size() + kSoundKeySuffix.size() || !sound.key.starts_with(sound.name) ||
        !sound.key.ends_with(kSoundKeySuffix))
      return false;
  }
  return true;
}
static_assert(soundKeysFollowTheirNames());

// Every key the game itself reads (letter case aside, each once).
inline constexpr std::size_t kOwnKeyCount = 19;
inline constexpr std::array<std::string_view, kOwnKeyCount + kSounds.size()> kGameKeys = [] {
  std::array<std::string_view, kOwnKeyCount + kSounds.size()> all{Scanned.key,
                                                                  ShowWelcome.key,
                                                                  HSVersion.key,
                                                                  LastUpdateCheck.key,
                                                                  SoundDisabled.key,
                                                                  PlayToScore.key,
                                                                  BreakInScore.key,
                                                                  ComputerSpeed.key,
                                                                  SortDice.key,
                                                                  MarkScorers.key,
                                                                  ShowCoach.key,
                                                                  DiceSet,
                                                                  Background,
                                                                  TextColor,
                                                                  defNumPlayers,
                                                                  defPlayerNameString,
                                                                  defPlayerIsCompString,
                                                                  defPlayerStyleString,
                                                                  NoHS};
  for (std::size_t i = 0; i < kSounds.size(); ++i) all[kOwnKeyCount + i] = kSounds[i].key;
  return all;
}();

// How a stored value must read; one that does not is damage, and its key takes its default.
enum class ValueKind { Boolean, WholeNumber, WideWholeNumber, PlayerCount };

struct TypedKey {
  std::string_view key;
  ValueKind kind;
};

inline constexpr std::array<TypedKey, 13> kTypedKeys{{
    {Scanned.key, ValueKind::Boolean},
    {ShowWelcome.key, ValueKind::Boolean},
    {HSVersion.key, ValueKind::WholeNumber},
    {LastUpdateCheck.key, ValueKind::WideWholeNumber},
    {SoundDisabled.key, ValueKind::Boolean},
    {PlayToScore.key, ValueKind::WholeNumber},
    {BreakInScore.key, ValueKind::WholeNumber},
    {ComputerSpeed.key, ValueKind::WholeNumber},
    {SortDice.key, ValueKind::Boolean},
    {MarkScorers.key, ValueKind::Boolean},
    {ShowCoach.key, ValueKind::Boolean},
    {TextColor, ValueKind::WholeNumber},
    {defNumPlayers, ValueKind::PlayerCount},
}};

// The default file name of a sound name; empty for an unknown name.
constexpr std::string_view defaultSoundFile(std::string_view name) {
  for (const SoundKey& sound : kSounds) {
    if (sound.name == name) return sound.defaultFile;
  }
  return {};
}

}  // namespace tp::keys
