#include "shell/dice_clip.h"

namespace tp {

bool DiceClip::load(const QString& file) {
  QImage picture(file);
  if (picture.isNull()) return false;
  const bool row = picture.width() >= picture.height();
  const int cellWidth = row ? picture.width() / 6 : picture.width();
  const int cellHeight = row ? picture.height() : picture.height() / 6;
  if (cellWidth <= 0 || cellHeight <= 0) return false;
  for (int i = 0; i < 6; ++i) {
    cells_[static_cast<size_t>(i)] =
        picture.copy(row ? i * cellWidth : 0, row ? 0 : i * cellHeight, cellWidth, cellHeight);
  }
  return true;
}

}  // namespace tp
