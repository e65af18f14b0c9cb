// The background's pixels are kept between starts, and only a copy made from
// the file as it is now is ever shown.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <functional>

#include "shell/picture_cache.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

const QSize kDrawn(60, 80);

QImage gradient(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 3, 200));
  }
  return image;
}

class PictureCacheTest : public testing::Test {
 protected:
  PictureCacheTest() {
    gradient(QSize(120, 160)).save(picture, "PNG");
    cache.keep(picture, kDrawn, QSize(120, 160), kept);
  }

  QImage found() {
    QSize fileSize;
    return cache.find(picture, kDrawn, fileSize);
  }

  TempFolder folder;
  const QString picture = QString::fromStdString(folder.file("Stripes.png"));
  const PictureCache cache{QString::fromStdString(folder.path() + "/")};
  const QImage kept = gradient(kDrawn);
};

TEST_F(PictureCacheTest, GivesBackTheKeptPixelsAndTheFilesOwnSize) {
  QSize fileSize;
  const QImage copy = cache.find(picture, kDrawn, fileSize);
  EXPECT_EQ(copy, kept);
  EXPECT_EQ(fileSize, QSize(120, 160));
  // Another size asked for, or another file, is not this copy.
  EXPECT_TRUE(cache.find(picture, QSize(61, 80), fileSize).isNull());
  EXPECT_TRUE(cache.find(QString::fromStdString(folder.file("Other.png")), kDrawn, fileSize).isNull());
  // No folder, nothing kept.
  const PictureCache none;
  none.keep(picture, kDrawn, QSize(120, 160), kept);
  EXPECT_TRUE(none.find(picture, kDrawn, fileSize).isNull());
}

// The copy found is read where it lies in the file: keeping another picture
// must not change or cut short the one already shown.
TEST_F(PictureCacheTest, ACopyFoundOutlivesTheNextKeep) {
  const QImage shown = found();
  ASSERT_EQ(shown, kept);
  cache.keep(picture, kDrawn, QSize(120, 160), gradient(kDrawn).mirrored());
  cache.keep(picture, QSize(6, 8), QSize(120, 160), gradient(QSize(6, 8)));
  EXPECT_EQ(shown, kept);
}

TEST_F(PictureCacheTest, AFileChangedSinceIsDecodedAgain) {
  ASSERT_FALSE(found().isNull());
  gradient(QSize(120, 161)).save(picture, "PNG");
  EXPECT_TRUE(found().isNull());
}

struct Damage {
  const char* what;
  std::function<QByteArray(const QByteArray&)> apply;
};

class DamagedPictureCache : public PictureCacheTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPictureCache, IsIgnored) {
  QFile file(cache.path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray damaged = GetParam().apply(file.readAll());
  file.close();
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(damaged);
  file.close();
  EXPECT_TRUE(found().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPictureCache,
    testing::Values(Damage{"Empty", [](const QByteArray&) { return QByteArray(); }},
                    Damage{"OneByteShort", [](const QByteArray& b) { return b.left(b.size() - 1); }},
                    Damage{"OneByteMore", [](const QByteArray& b) { return b + 'x'; }},
                    Damage{"HeaderOnly", [](const QByteArray& b) { return b.left(40); }},
                    Damage{"WrongMagic", [](const QByteArray& b) { return QByteArray(b).replace(0, 1, "X"); }},
                    Damage{"ClaimsAHugePicture",  // must be refused before anything is allocated
                           [](const QByteArray& b) {
                             // The picture's size is the last one written before the pixels.
                             QByteArray huge = b;
                             const QByteArray drawn("\0\0\0\x3c\0\0\0\x50", 8);
                             const qsizetype size =
                                 huge.lastIndexOf(drawn, huge.size() - kDrawn.width() * kDrawn.height() * 4);
                             return huge.replace(size, 8, QByteArray("\0\0\x3e\x80\0\0\x3e\x80", 8));
                           }},
                    Damage{"RandomBytes", [](const QByteArray& b) { return QByteArray(b.size(), '\x7f'); }}),
    [](const testing::TestParamInfo<Damage>& param) { return param.param.what; });

}  // namespace
}  // namespace tp::test
