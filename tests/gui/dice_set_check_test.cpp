// A dice set picture is used only when it is whole and cuts into six equal
// cells; a truncated or mislabelled one gives way to the shipped Red set.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>

#include "platform/paths.h"
#include "shell/dice_clip.h"
#include "shell/frm_main.h"
#include "support/app_fixture.h"

namespace tp::test {
namespace {

// Makes dice set pictures out of the shipped Red bitmap, whole, cut short or altered, and checks
// which of them are accepted. A case is a function that gets Red's bytes and its decoded picture
// and returns the bytes of a file. One parameterised test writes these to a temporary Set.bmp and
// expects the same verdict from diceSetPicture and DiceClip::load. Two more tests start the game
// itself, to check when its set is read and what the board shows when the saved one is damaged.
QString shippedRed() { return QString::fromStdString(shippedDataFolder()) + "/Dice/Red.bmp"; }

QByteArray bytesOf(const QString& file) {
  QFile in(file);
  in.open(QIODevice::ReadOnly);
  return in.readAll();
}

// The format is passed by name and not taken from a file extension, which lets the cases put PNG
// or JPEG data into a file called Set.bmp.
QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Works on its own copy, so the caller's bytes stay whole. The lowest byte goes first: 300 is
// stored as 2C 01 00 00.
QByteArray withLittleEndian(QByteArray bytes, int at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

// Cases that damage the bitmap cut or patch red, while those that change shape or format encode
// picture again. The text in what also becomes the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct PictureCase {
  const char* what;
  std::function<QByteArray(const QByteArray& red, const QImage& picture)> make;
  bool accepted;
};

class DiceSetPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(DiceSetPictures, AreUsedOnlyWhenWholeAndSixEqualCells) {
  const QByteArray red = bytesOf(shippedRed());
  const QImage picture(shippedRed());
  ASSERT_FALSE(picture.isNull());
  TempFolder folder;
  const QString file = QString::fromStdString(folder.file("Set.bmp"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(GetParam().make(red, picture));
  // Written bytes may sit in the file's buffer until it is closed, and without this a whole
  // picture could be read as a cut one.
  out.close();

  DiceClip clip;
  EXPECT_EQ(!diceSetPicture(file).isNull(), GetParam().accepted);
  EXPECT_EQ(clip.load(file), GetParam().accepted);
  if (GetParam().accepted) {
    for (int face = 1; face <= 6; ++face) EXPECT_EQ(clip.face(face).size(), clip.face(1).size());
  }
}

// The scaled cases turn on divisibility by six: 601 pixels across leave one over after six cells
// of 100, while 100 by 600 cuts into six square cells one above the other. Offset 22 is where a
// BMP header keeps its height.
INSTANTIATE_TEST_SUITE_P(
    Files, DiceSetPictures,
    testing::Values(
        PictureCase{"Whole", [](const QByteArray& red, const QImage&) { return red; }, true},
        PictureCase{"CutInHalf", [](const QByteArray& red, const QImage&) { return red.left(red.size() / 2); }, false},
        PictureCase{"CutByOneByte", [](const QByteArray& red, const QImage&) { return red.left(red.size() - 1); },
                    false},
        PictureCase{"HeaderClaimsTwiceTheRows",
                    [](const QByteArray& red, const QImage& p) { return withLittleEndian(red, 22, 2 * p.height()); },
                    false},
        PictureCase{"WidthNotSixCells",
                    [](const QByteArray&, const QImage& p) { return encoded(p.scaled(601, 100), "BMP"); }, false},
        PictureCase{"SixCellsInAColumn",
                    [](const QByteArray&, const QImage& p) { return encoded(p.scaled(100, 600), "BMP"); }, true},
        PictureCase{"PngNamedBmp", [](const QByteArray&, const QImage& p) { return encoded(p, "PNG"); }, true},
        PictureCase{"TruncatedPng",
                    [](const QByteArray&, const QImage& p) {
                      const QByteArray png = encoded(p, "PNG");
                      // The closing chunk of a PNG takes 12 bytes, so losing 20 also takes the
                      // last 8 bytes of the chunk before it.
                      return png.left(png.size() - 20);
                    },
                    false},
        PictureCase{"PngChunkClaimsGigabytes",  // once took a minute and 2 GB to refuse
                    [](const QByteArray&, const QImage& p) {
                      QByteArray png = encoded(p, "PNG");
                      // The first four bytes are the chunk's length, highest byte first:
                      // 0x67000000 is about 1.7 GB, for a body of 9 bytes. The explicit 17 is
                      // needed because the text holds zero bytes and would otherwise end at the
                      // first.
                      const QByteArray text("\x67\x00\x00\x00tEXtComment\0x", 17);
                      // Placed just before the 12-byte closing chunk, so the image data ahead of
                      // it stays complete and only the false length can spoil the file.
                      return png.insert(png.size() - 12, text);
                    },
                    false},
        PictureCase{"TruncatedJpeg",
                    [](const QByteArray&, const QImage& p) {
                      const QByteArray jpeg = encoded(p, "JPEG");
                      return jpeg.left(jpeg.size() * 2 / 3);
                    },
                    false},
        PictureCase{"Empty", [](const QByteArray&, const QImage&) { return QByteArray(); }, false}),
    [](const testing::TestParamInfo<PictureCase>& param) { return param.param.what; });

// The dice are not on the first screen: their set is read once it is painted.
TEST(DiceSetPictures, TheSavedSetIsReadAfterTheFirstPaint) {
  AppFixture f;
  const DiceClip& clip = f.board().diceClip();
  // Has to be checked before the wait below, which runs the event loop and so lets the first paint
  // and the reading happen. The reference lets that wait see the board's own clip change.
  EXPECT_TRUE(clip.isNull());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clip.isNull(); }, 5000));
  DiceClip red;
  ASSERT_TRUE(red.load(shippedRed()));
  EXPECT_EQ(clip.face(6), red.face(6));
}

TEST(DiceSetPictures, ADamagedDiceSetGivesWayToTheShippedRedSet) {
  AppFixture f([](const TempFolder& data) {
    // Blue is the damaged set so that Red faces on the board prove the fallback; with a damaged
    // Red the two could not be told apart.
    const QByteArray blue = bytesOf(QString::fromStdString(shippedDataFolder()) + "/Dice/Blue.bmp");
    data.write("Tumblepip/Dice/Blue.bmp", blue.left(blue.size() / 2).toStdString());
    data.write("Tumblepip/Tumblepip.ini",
               "[Info]\r\nHighScoreVersion=3\r\nDiceSet=" + data.path() + "/Tumblepip/Dice/Blue.bmp\r\n");
  });
  DiceClip red;
  ASSERT_TRUE(red.load(shippedRed()));
  // The saved set is read when the first die shows (or after the first paint).
  f.board().showDie(0, 1);
  for (int face = 1; face <= 6; ++face) EXPECT_EQ(f.board().diceClip().face(face), red.face(face)) << face;
}

}  // namespace
}  // namespace tp::test
