#include "shell/dice_clip.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace tp {

namespace {

constexpr int kCells = 6;
constexpr qint64 kLargestPicture = 64 << 20;  // far beyond any dice set or background

bool lyingInARow(const QImage& picture) { return picture.width() >= picture.height(); }

uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint32_t bigEndian(const QByteArray& bytes, qsizetype at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Uncompressed rows must all be in the file: the header says how many bytes they take.
bool wholeBmp(const QByteArray& bytes) {
  if (bytes.size() < 26) return false;
  const uint32_t headerSize = littleEndian(bytes, 14, 4);
  int64_t width = 0, height = 0, bitsPerPixel = 0, compression = 0;
  if (headerSize == 12) {
    width = littleEndian(bytes, 18, 2);
    height = littleEndian(bytes, 20, 2);
    bitsPerPixel = littleEndian(bytes, 24, 2);
  } else {
    if (bytes.size() < 34) return false;
    width = static_cast<int32_t>(littleEndian(bytes, 18, 4));
    height = static_cast<int32_t>(littleEndian(bytes, 22, 4));
    bitsPerPixel = littleEndian(bytes, 28, 2);
    compression = littleEndian(bytes, 30, 4);
  }
  constexpr int64_t kLargestSide = 1 << 16;
  if (std::abs(width) > kLargestSide || std::abs(height) > kLargestSide || bitsPerPixel > 64) return false;
  constexpr int64_t kRgb = 0, kBitFields = 3;
  if (compression != kRgb && compression != kBitFields) return true;  // run-length data: Qt checks it
  const int64_t rowBytes = (bitsPerPixel * std::abs(width) + 31) / 32 * 4;
  return littleEndian(bytes, 10, 4) + rowBytes * std::abs(height) <= bytes.size();
}

// The end-of-image marker must follow the last scan.
bool wholeJpeg(const QByteArray& bytes) {
  const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
  const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
  return lastScan >= 0 && end > lastScan;
}

// Every chunk up to the end marker must lie inside the file. A chunk that
// claims more bytes than follow would have the decoder allocate, and wait
// for, gigabytes that never come.
bool wholePng(const QByteArray& bytes) {
  constexpr qsizetype kSignature = 8, kChunkFrame = 12;  // length, type, CRC
  qsizetype at = kSignature;
  while (at + kChunkFrame <= bytes.size()) {
    const qsizetype length = bigEndian(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return false;
    if (bytes.mid(at + 4, 4) == "IEND") return true;
    at += kChunkFrame + length;
  }
  return false;
}

// The format the file's first bytes announce, of those checked whole below.
QByteArray announcedFormat(const QByteArray& bytes) {
  if (bytes.startsWith("BM")) return "bmp";
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  return {};
}

// Qt draws whatever it could read of a cut-off BMP, JPEG or PNG and says
// nothing, so the bytes themselves are asked whether they are whole, before
// any decoding.
bool wholeFile(const QByteArray& bytes, const QByteArray& format) {
  if (format == "bmp") return wholeBmp(bytes);
  if (format == "jpeg" || format == "jpg") return wholeJpeg(bytes);
  if (format == "png") return wholePng(bytes);
  return true;
}

}  // namespace

QImage wholePicture(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestPicture) return {};
  QByteArray bytes = in.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QByteArray format = announcedFormat(bytes);
  QImageReader reader(&buffer, format);
  // Named, the format goes straight to its decoder; only a file of another
  // kind has every image plugin loaded and asked whether it reads it.
  if (!format.isEmpty())
    reader.setAutoDetectImageFormat(false);
  else
    format = reader.format();  // known only before the read
  QImage picture;
  // read() fails on a damaged file and on one beyond Qt's allocation limit.
  if (!wholeFile(bytes, format) || !reader.read(&picture)) return {};
  return picture;
}

QImage diceSetPicture(const QString& file) {
  QImage picture = wholePicture(file);
  if (picture.isNull()) return {};
  const int along = lyingInARow(picture) ? picture.width() : picture.height();
  if (along < kCells || along % kCells != 0) return {};
  return picture;
}

bool DiceClip::load(const QString& file) {
  const QImage picture = diceSetPicture(file);
  if (picture.isNull()) return false;
  const bool row = lyingInARow(picture);
  const int cellWidth = row ? picture.width() / kCells : picture.width();
  const int cellHeight = row ? picture.height() : picture.height() / kCells;
  for (int i = 0; i < kCells; ++i) {
    cells_[static_cast<size_t>(i)] =
        picture.copy(row ? i * cellWidth : 0, row ? 0 : i * cellHeight, cellWidth, cellHeight);
  }
  return true;
}

}  // namespace tp
