// The dice sets and backgrounds the game ships: every set of the tray table is there, cut into
// six distinct faces that sit seamlessly on the set's tray, and every background comes with a
// text colour that the status texts can be read in.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "shell/dice_clip.h"
#include "shell/theme.h"

namespace tp::test {
namespace {

constexpr int kCell = 108;  // a 54 px die box, drawn at twice its size

const char* const kDiceSets[] = {"Antique", "Blue",  "Bright",  "Bubbles", "Cartoon", "Clouds",  "Digital", "Green",
                                 "Hearts",  "Ivory", "Marbles", "Red",     "Roman",   "Spheres", "White",   "OneFive"};

QString shipped(const QString& name) { return QString::fromStdString(shippedDataFolder()) + "/" + name; }

int channelGap(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Mean difference per channel of two pictures of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

double luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ShippedThemes, EveryDiceSetIsSixDistinctFacesOnItsOwnTray) {
  const QStringList files = QDir(shipped("Dice")).entryList({"*.bmp"}, QDir::Files, QDir::Name);
  EXPECT_EQ(files.size(), static_cast<qsizetype>(std::size(kDiceSets))) << files.join(", ").toStdString();
  std::vector<QImage> fives;
  for (const char* name : kDiceSets) {
    SCOPED_TRACE(name);
    const QString file = shipped(QString("Dice/%1.bmp").arg(name));
    const QImage strip(file);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(6 * kCell, kCell));
    DiceClip clip;
    ASSERT_TRUE(clip.load(file));
    const QRgb tray = feltOf(name).rgb();
    for (int face = 1; face <= 6; ++face) {
      const QImage cell = clip.face(face).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(cell.size(), QSize(kCell, kCell));
      // The cell's edge is the tray itself, so the game's die boxes vanish into the tray.
      int worst = 0;
      for (int i = 0; i < kCell; ++i)
        for (const QPoint at : {QPoint(i, 0), QPoint(i, kCell - 1), QPoint(0, i), QPoint(kCell - 1, i)})
          worst = std::max(worst, channelGap(cell.pixel(at), tray));
      EXPECT_LE(worst, 6) << "face " << face << " does not meet its tray";
      // And the die covers the middle of the cell.
      EXPECT_GT(channelGap(cell.pixel(kCell / 4, kCell / 2), tray), 30) << "face " << face;
      for (int other = 1; other < face; ++other)
        EXPECT_GT(meanDifference(cell, clip.face(other).convertToFormat(QImage::Format_RGB32)), 2.0)
            << "faces " << other << " and " << face << " look alike";
    }
    fives.push_back(clip.face(5).convertToFormat(QImage::Format_RGB32));
  }
  for (size_t a = 0; a < fives.size(); ++a)
    for (size_t b = 0; b < a; ++b)
      EXPECT_GT(meanDifference(fives[a], fives[b]), 8.0) << kDiceSets[a] << " and " << kDiceSets[b] << " look alike";
}

TEST(ShippedThemes, EveryBackgroundHasATextColourThatReadsWhereTheStatusTextsSit) {
  const QStringList pictures = QDir(shipped("Background")).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  EXPECT_GE(pictures.size(), 6);
  EXPECT_TRUE(pictures.contains("Satin.jpg"));
  for (const QString& picture : pictures) {
    SCOPED_TRACE(picture.toStdString());
    const QImage image(shipped("Background/" + picture));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(786, 1030));

    const QString colourFile =
        shipped("Background/" + QString::fromStdString(GetOnlyFileName(picture.toStdString())) + ".clr");
    QFile text(colourFile);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray digits = text.readAll().trimmed();
    ASSERT_TRUE(digits.size() == 1 && digits[0] >= '0' && digits[0] <= '7') << digits.toStdString();
    const int index = ReadColourFile(colourFile.toStdString());
    EXPECT_EQ(index, digits[0] - '0');

    const Rgb ink = rgbOf(MapIndexToColour(index));
    const QRgb textColour = qRgb(ink.red, ink.green, ink.blue);
    // The status line down to "Score This Turn:" (twips 4620 to 6375 at twice the size).
    std::vector<double> ratios;
    for (int y = 616; y < 850; y += 2)
      for (int x = 16; x < 770; x += 2) ratios.push_back(contrast(image.pixel(x, y), textColour));
    std::sort(ratios.begin(), ratios.end());
    EXPECT_GE(ratios[ratios.size() / 20], 3.0) << "the text fades into the picture in places";
    EXPECT_GE(ratios[ratios.size() / 2], 4.5) << "the text is hard to read";
  }
}

}  // namespace
}  // namespace tp::test
