#pragma once
// The background as it was last drawn, kept as raw pixels in the game's
// private temporary folder: the next start shows it without decoding and
// scaling the picture file again. One picture is kept; a copy whose file has
// changed since, or that does not read back whole, is ignored.

#include <QImage>
#include <QSize>
#include <QString>

namespace tp {

class PictureCache {
 public:
  // `folder` ends in "/"; empty keeps nothing.
  explicit PictureCache(QString folder = {});

  // The copy of `file` decoded at `size`, or a null image. `fileSize` gets the
  // picture's own size in the file.
  QImage find(const QString& file, QSize size, QSize& fileSize) const;
  void keep(const QString& file, QSize size, QSize fileSize, const QImage& picture) const;

  QString path() const;

 private:
  QString folder_;
};

}  // namespace tp
