/*
 * Plays one sound at a time by keeping the moment until which the output counts as busy. Event and
 * going-out sounds both pass through PlayASound, which hands the output a fresh ticket; the ended
 * callback returns it and can free the output early.
 */
#include "settings/sound_fx.h"

#include <chrono>

#include "diagnostics/trap.h"
#include "settings/game_settings.h"
#include "settings/sound_events.h"
#include "settings/wave_file.h"

namespace tp {

namespace {
int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SoundFx::SoundFx(const GameSettings& settings, WavOutput& output, Clock clock)
    : settings_(settings), output_(output), clock_(clock ? std::move(clock) : Clock(steadyMs)) {
  // The callback holds this, so the output must not call it after the SoundFx is gone.
  output_.ended = [this](uint64_t ticket) { onEnded(ticket); };
}

void SoundFx::PlayASound(const std::string& SoundFile, bool p_force) {
  trapped(
      "MiscUtils.PlayASound(SoundFile,p_force)",
      [&] {
        if (settings_.SoundDisabled() && !p_force) return;
        if (!prepared_) {
          prepared_ = true;
          if (beforeFirstSound) beforeFirstSound();
        }
        const int64_t now = clock_();
        if (now < busyUntil_) return;  // another sound of the game is still playing
        const auto length = waveFileLengthMs(SoundFile);
        if (!length) return;
        // A 400 ms recording started at 1000 blocks others until 1400, or until onEnded clears the
        // time.
        busyUntil_ = now + *length;
        output_.start(SoundFile, ++ticket_);
      },
      SoundFile, p_force);
}

void SoundFx::onEnded(uint64_t ticket) {
  // A late report for an earlier sound has an older ticket and must not cut short the newer
  // sound's time.
  if (ticket == ticket_) busyUntil_ = 0;
}

void SoundFx::playEvent(std::string_view eventName) { PlayASound(settings_.GetSound(eventName), false); }

void SoundFx::playGoingOut() { PlayASound(settings_.tempFolder() + std::string(kGoingOutSoundFile), false); }

}  // namespace tp
