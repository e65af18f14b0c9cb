#pragma once
// The sound output of the game: one QSoundEffect per file, made at the file's
// first use and kept, so a sound heard again starts at once.

#include <QObject>
#include <map>
#include <memory>
#include <string>

#include "settings/sound_fx.h"

class QSoundEffect;

namespace tp {

class QtWavOutput final : public QObject, public WavOutput {
  Q_OBJECT
 public:
  QtWavOutput();
  ~QtWavOutput() override;

  void start(const std::string& file, uint64_t ticket) override;

 private:
  QSoundEffect* effectFor(const std::string& file);
  void finish(QSoundEffect* effect);

  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
  uint64_t currentTicket_ = 0;
};

}  // namespace tp
