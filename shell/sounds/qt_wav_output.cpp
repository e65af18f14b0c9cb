#include "shell/sounds/qt_wav_output.h"

#include <QSoundEffect>
#include <QUrl>

#include "shell/qt_text.h"

namespace tp {

QtWavOutput::QtWavOutput() = default;
QtWavOutput::~QtWavOutput() = default;

QSoundEffect* QtWavOutput::effectFor(const std::string& file) {
  auto& effect = effects_[file];
  if (effect) return effect.get();
  effect = std::make_unique<QSoundEffect>();
  QSoundEffect* raw = effect.get();
  connect(raw, &QSoundEffect::playingChanged, this, [this, raw] {
    if (!raw->isPlaying()) finish(raw);
  });
  connect(raw, &QSoundEffect::statusChanged, this, [this, raw] {
    if (raw->status() == QSoundEffect::Error) finish(raw);
  });
  raw->setSource(QUrl::fromLocalFile(qs(file)));
  return raw;
}

void QtWavOutput::start(const std::string& file, uint64_t ticket) {
  // Without an audio device an effect may count itself playing for ever:
  // stop the one heard last before starting another.
  if (current_ && current_->isPlaying()) current_->stop();
  QSoundEffect* effect = effectFor(file);
  current_ = effect;
  currentTicket_ = ticket;
  if (effect->status() == QSoundEffect::Error) {
    finish(effect);
    return;
  }
  effect->play();  // a sound still loading starts once it has loaded
}

void QtWavOutput::finish(QSoundEffect* effect) {
  if (effect != current_ || !ended) return;
  current_ = nullptr;
  ended(currentTicket_);
}

}  // namespace tp
