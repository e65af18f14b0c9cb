#pragma once
// A dice set picture cut into its six cells: cell v - 1 shows face v. The
// cells lie in one row or in one column, whichever the picture's shape says.

#include <QImage>
#include <QString>
#include <array>

namespace tp {

class DiceClip {
 public:
  // False, and the cells unchanged, when the file is not a whole dice set
  // picture (see diceSetPicture).
  bool load(const QString& file);
  bool isNull() const { return cells_[0].isNull(); }
  // The picture of face 1 to 6.
  const QImage& face(int face) const { return cells_[static_cast<size_t>(face - 1)]; }

 private:
  std::array<QImage, 6> cells_;
};

// The file's picture when every byte of it decoded: a truncated or damaged file
// gives a null image rather than one with black rows.
QImage wholePicture(const QString& file);

// The picture of a dice set file, or a null image when the file does not hold
// one: not wholly decoded, or its long side not six equal cells.
QImage diceSetPicture(const QString& file);

}  // namespace tp
