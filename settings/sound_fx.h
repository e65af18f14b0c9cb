#pragma once
// The game's sound effects: every sound goes through PlayASound, which honours
// the "Sound FX" option and plays one sound at a time. A sound requested while
// another of the game's sounds plays is dropped, never queued and never
// interrupting. A sound counts as playing until the output says it has ended,
// and never longer than the recording's length: without an audio device the
// output may never say so, and the next sound must still be heard.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/services.h"

namespace tp {

class GameSettings;

// Where the recordings are heard: QSoundEffect in the game, a recorder in tests.
class WavOutput {
 public:
  virtual ~WavOutput() = default;
  // Starts playing a WAV file and returns at once. When the sound has ended
  // (or could not be played) the output calls `ended` with the same ticket.
  virtual void start(const std::string& file, uint64_t ticket) = 0;
  std::function<void(uint64_t ticket)> ended;
};

class SoundFx final : public SoundEffects {
 public:
  // Milliseconds of a steady clock.
  using Clock = std::function<int64_t()>;
  SoundFx(const GameSettings& settings, WavOutput& output, Clock clock = {});

  // Plays one WAV file by its full path: silent when "Sound FX" is off unless
  // forced (the "Test" button). A missing or unplayable file plays nothing.
  void PlayASound(const std::string& SoundFile, bool p_force);

  // SoundEffects: an event plays the file its sound name holds; going out
  // plays its default recording in the temporary folder.
  void playEvent(std::string_view eventName) override;
  void playGoingOut() override;

  // Runs once, before the first sound plays: the program writes its default
  // recordings then, if the first paint has not already given it the time.
  std::function<void()> beforeFirstSound;

 private:
  void onEnded(uint64_t ticket);

  const GameSettings& settings_;
  WavOutput& output_;
  Clock clock_;
  uint64_t ticket_ = 0;    // of the sound started last
  int64_t busyUntil_ = 0;  // when it ends at the latest; 0 once it has ended
  bool prepared_ = false;
};

}  // namespace tp
