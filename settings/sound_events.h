#pragma once
// The game's sounds: the nine default recordings the program carries and
// writes to the temporary folder at every start, and the eight events the
// player may give other sounds, as the "Customize Sounds" list shows them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "game/sound_names.h"
#include "platform/shown_text.h"
#include "settings/setting_keys.h"

namespace tp {

// A player going out: always this recording, which the player cannot change.
inline constexpr std::string_view kGoingOutSoundFile = "overtop.wav";

struct DefaultSound {
  int16_t resource;       // its number among the program's recordings
  std::string_view file;  // its name in the temporary folder
};

// In the order start-up writes them. The first eight are the defaults of the
// events; the last is the going-out sound.
inline constexpr std::array<DefaultSound, 9> kDefaultSounds{{
    {101, keys::defaultSoundFile(sound::OneDie)},
    {102, keys::defaultSoundFile(sound::MultiDie)},
    {103, keys::defaultSoundFile(sound::MoveDie)},
    {104, keys::defaultSoundFile(sound::Passem1)},
    {105, keys::defaultSoundFile(sound::Passem2)},
    {106, keys::defaultSoundFile(sound::Farkle)},
    {107, keys::defaultSoundFile(sound::Undo)},
    {108, keys::defaultSoundFile(sound::GameOver)},
    {109, kGoingOutSoundFile},
}};
static_assert(std::ranges::none_of(kDefaultSounds, [](const DefaultSound& s) { return s.file.empty(); }));

struct SoundEvent {
  std::string_view entry;  // as the list shows it (translated, context "SoundEvent")
  std::string_view name;   // the sound name of the settings
};

// The list is sorted, so this is also the order "OK" stores them in.
inline constexpr std::array<SoundEvent, 8> kSoundEvents{{
    {QT_TRANSLATE_NOOP("SoundEvent", "Farkle"), sound::Farkle},
    {QT_TRANSLATE_NOOP("SoundEvent", "Game Over"), sound::GameOver},
    {QT_TRANSLATE_NOOP("SoundEvent", "Move Dice"), sound::MoveDie},
    {QT_TRANSLATE_NOOP("SoundEvent", "Pass Dice (w/ points)"), sound::Passem1},
    {QT_TRANSLATE_NOOP("SoundEvent", "Pass Dice (w/o points)"), sound::Passem2},
    {QT_TRANSLATE_NOOP("SoundEvent", "Roll Multiple Dice"), sound::MultiDie},
    {QT_TRANSLATE_NOOP("SoundEvent", "Roll One Die"), sound::OneDie},
    {QT_TRANSLATE_NOOP("SoundEvent", "Undo"), sound::Undo},
}};

}  // namespace tp
