#include "shell/sounds/default_sounds.h"

#include <QFile>
#include <algorithm>

#include "assets/sounds/default_sounds.h"
#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "settings/sound_events.h"
#include "shell/qt_text.h"

namespace tp {

std::string programSoundResources() {
  // Asking for a path also registers the recordings with the resource system.
  const QString first = defaultSoundPath(kDefaultSounds[0].file);
  return first.left(first.lastIndexOf('/') + 1).toStdString();
}

int SaveResItemToDisk(int16_t iResourceNum, const std::string& sResourceType, const std::string& sDestFileName,
                      const std::string& resourceFolder) {
  return trapped(
      "Module1.SaveResItemToDisk(iResourceNum,sResourceType,sDestFileName)",
      [&] {
        const auto sound = std::find_if(kDefaultSounds.begin(), kDefaultSounds.end(),
                                        [&](const DefaultSound& s) { return s.resource == iResourceNum; });
        if (sound == kDefaultSounds.end() || sResourceType != "CUSTOM") raise(err::ResourceNotFound);
        QFile resource(qs(resourceFolder) + qs(sound->file));
        if (!resource.open(QIODevice::ReadOnly)) {
          raise(err::ResourceNotFound, "Resource with identifier not found: " + std::string(sound->file));
        }
        const QByteArray bytes = resource.readAll();
        const std::string_view recording(bytes.constData(), static_cast<size_t>(bytes.size()));
        // Written at every start: a copy already there as it should be stays untouched,
        // which spares a synchronised write of every recording.
        if (readWholeFile(sDestFileName) == recording) return 0;
        // Replaced whole: a longer file left from before would keep its tail.
        const int failure = writeFileAtomically(sDestFileName, recording);
        if (failure != 0) raiseSystem(err::PathFileAccess, "Cannot write " + sDestFileName, failure);
        return 0;
      },
      iResourceNum, sResourceType, sDestFileName);
}

void writeDefaultSounds(const std::string& tempPath, const std::string& resourceFolder) {
  if (tempPath.empty() || resourceFolder.empty()) return;
  for (const DefaultSound& sound : kDefaultSounds) {
    SaveResItemToDisk(sound.resource, "CUSTOM", tempPath + std::string(sound.file), resourceFolder);
  }
}

}  // namespace tp
