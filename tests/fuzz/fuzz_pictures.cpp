// Dice set and background pictures: any file either gives a whole picture or
// none; a dice set picture always cuts into six equal, non-empty cells.

#include <QCoreApplication>
#include <QString>

#include "fuzz_support.h"
#include "shell/dice_clip.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const QString file = QString::fromStdString(fuzz::scratchFolder() + "/picture.bmp");
  fuzz::writeFile(file.toStdString(), std::string_view(reinterpret_cast<const char*>(data), size));

  const QImage background = wholePicture(file);
  const QImage dice = diceSetPicture(file);
  DiceClip clip;
  FUZZ_CHECK(clip.load(file) == !dice.isNull());
  if (!dice.isNull()) {
    FUZZ_CHECK(!background.isNull());
    for (int face = 1; face <= 6; ++face) {
      FUZZ_CHECK(!clip.face(face).isNull());
      FUZZ_CHECK(clip.face(face).size() == clip.face(1).size());
    }
  }
  return 0;
}
