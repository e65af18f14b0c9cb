#include "assets/sounds/default_sounds.h"

// Q_INIT_RESOURCE may not be used inside a namespace.
static void initSoundResource() { Q_INIT_RESOURCE(sounds); }

namespace tp {

QString defaultSoundPath(std::string_view fileName) {
  static const bool registered = [] {
    initSoundResource();
    return true;
  }();
  Q_UNUSED(registered);
  return QStringLiteral(":/sounds/") + QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

}  // namespace tp
