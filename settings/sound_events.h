#pragma once
// The game's sounds: the nine default recordings the program carries and
// writes to the temporary folder at every start, and the eight events the
// player may give other sounds, as the "Customize Sounds" list shows them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/sound_names.h"
#include "platform/shown_text.h"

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
    {101, "11d.wav"},
    {102, "33d.wav"},
    {103, "moveit.wav"},
    {104, "passem1.wav"},
    {105, "passem2.wav"},
    {106, "bust.wav"},
    {107, "undo.wav"},
    {108, "gameover.wav"},
    {109, kGoingOutSoundFile},
}};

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
