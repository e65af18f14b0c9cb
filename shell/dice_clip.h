#pragma once
// A dice set picture cut into its six cells: cell v - 1 shows face v. The
// cells lie in one row or in one column, whichever the picture's shape says.

#include <QImage>
#include <QString>
#include <array>

namespace tp {

class DiceClip {
 public:
  // False when the file is not a picture.
  bool load(const QString& file);
  bool isNull() const { return cells_[0].isNull(); }
  // The picture of face 1 to 6.
  const QImage& face(int face) const { return cells_[static_cast<size_t>(face - 1)]; }

 private:
  std::array<QImage, 6> cells_;
};

}  // namespace tp
