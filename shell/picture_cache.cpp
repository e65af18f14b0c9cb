#include "shell/picture_cache.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/mman.h>

namespace tp {

namespace {

constexpr quint32 kMagic = 0x54504243;  // "TPBC"
constexpr quint32 kVersion = 2;
constexpr int kLargestSide = 16384;
// The pixels start at a multiple of this, so they can be used where they lie in the file.
constexpr qint64 kPixelAlignment = 64;

qint64 alignedUp(qint64 at) { return (at + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment; }

struct Mapping {
  void* start;
  size_t length;
};

// The copy's pixels where they lie in the page cache, from the open file whose
// header was read (its size checked against the pixels). Mapping them costs a
// fraction of reading them into fresh memory, every page of which would fault
// in on first touch. The copy is only ever replaced whole (a new file renamed
// over it), never cut short, so the mapped bytes stay readable.
QImage mappedPicture(const QFile& in, qint64 offset, QSize size, QImage::Format format) {
  const qint64 bytes = qint64{size.width()} * size.height() * 4;
  const auto length = static_cast<size_t>(offset + bytes);
  // Mapped whole at once rather than page by page as drawing first touches it.
  void* start = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, in.handle(), 0);
  if (start == MAP_FAILED) return {};
  auto* mapping = new Mapping{start, length};
  const auto unmap = [](void* info) {
    auto* m = static_cast<Mapping*>(info);
    ::munmap(m->start, m->length);
    delete m;
  };
  const QImage picture(static_cast<const uchar*>(start) + offset, size.width(), size.height(), size.width() * 4, format,
                       unmap, mapping);
  if (picture.isNull()) unmap(mapping);
  return picture;
}

// What the copy was made from: the file as it was, and the size asked for.
struct Source {
  QString file;
  qint64 bytes = -1;
  qint64 modifiedMs = -1;
  QSize size;

  bool operator==(const Source&) const = default;
};

Source sourceOf(const QString& file, QSize size) {
  const QFileInfo info(file);
  return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch(), size};
}

QDataStream& operator<<(QDataStream& out, const Source& s) {
  return out << s.file << s.bytes << s.modifiedMs << s.size;
}
QDataStream& operator>>(QDataStream& in, Source& s) { return in >> s.file >> s.bytes >> s.modifiedMs >> s.size; }

bool storable(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PictureCache::PictureCache(QString folder) : folder_(std::move(folder)) {}

QString PictureCache::path() const { return folder_.isEmpty() ? QString() : folder_ + "background.pixels"; }

QImage PictureCache::find(const QString& file, QSize size, QSize& fileSize) const {
  QFile in(path());
  if (path().isEmpty() || !in.open(QIODevice::ReadOnly)) return {};
  QDataStream header(&in);
  quint32 magic = 0, version = 0;
  Source source;
  QSize pictureSize, ownSize;
  qint32 format = 0;
  header >> magic >> version;
  if (magic != kMagic || version != kVersion) return {};
  header >> source >> ownSize >> pictureSize >> format;
  const auto pictureFormat = static_cast<QImage::Format>(format);
  if (header.status() != QDataStream::Ok || source != sourceOf(file, size) || !storable(pictureFormat)) return {};
  const int width = pictureSize.width(), height = pictureSize.height();
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return {};
  // Checked before anything is allocated: a damaged size must not cost memory.
  const qint64 bytes = qint64{width} * height * 4;
  const qint64 pixelsAt = alignedUp(in.pos());
  if (in.size() - pixelsAt != bytes) return {};
  QImage picture = mappedPicture(in, pixelsAt, pictureSize, pictureFormat);
  if (picture.isNull() || picture.sizeInBytes() != bytes) return {};
  fileSize = ownSize;
  return picture;
}

void PictureCache::keep(const QString& file, QSize size, QSize fileSize, const QImage& picture) const {
  if (path().isEmpty() || picture.isNull()) return;
  const QImage pixels =
      storable(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Only whole rows, so the bytes are exactly the picture's.
  if (pixels.bytesPerLine() != pixels.width() * 4) return;
  QSaveFile out(path());
  if (!out.open(QIODevice::WriteOnly)) return;
  QDataStream header(&out);
  header << kMagic << kVersion << sourceOf(file, size) << fileSize << pixels.size()
         << static_cast<qint32>(pixels.format());
  out.write(QByteArray(alignedUp(out.pos()) - out.pos(), '\0'));
  out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
  out.commit();  // a copy that cannot be written is only a slower next start
}

}  // namespace tp
