// Sharp on high-density screens: every window picture comes at 1x and 2x, the game and the
// library load the one that fits the screen, and the main window keeps its layout at 2x.
// The suite runs at the ordinary scale and again under QT_SCALE_FACTOR=2 and 1.5
// (tests/CMakeLists.txt); the window screenshots land in the build's test-artifacts folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include "assets/art.h"
#include "assets/banner_title.h"
#include "assets/double_size.h"
#include "platform/paths.h"
#include "shell/frm_main.h"
#include "support/app_fixture.h"

namespace tp::test {
namespace {

qreal expectedRatio() { return qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0; }

// Every plain picture in folder has its @2x twin at exactly twice the size.
void expectTwins(const QString& folder, int atLeast) {
  const QStringList plain =
      QDir(folder).entryList({"*.png"}, QDir::Files).filter(QRegularExpression("^(?!icon_).*(?<!@2x)\\.png$"));
  EXPECT_GE(plain.size(), atLeast) << folder.toStdString();
  for (const QString& name : plain) {
    const QImage one(folder + "/" + name);
    const QImage two(doubleSizeName(folder + "/" + name));
    ASSERT_FALSE(one.isNull()) << name.toStdString();
    EXPECT_EQ(two.size(), one.size() * 2) << name.toStdString();
  }
}

TEST(DoubleSized, EveryWindowPictureOfTheGameAndTheLibraryHasATwinOfTwiceItsSize) {
  artImage("marker");  // registers the compiled-in pictures
  expectTwins(":/art", 6);
  expectTwins(QString::fromStdString(shippedDataFolder()) + "/Data", 1);
}

TEST(DoubleSized, NamesTheTwinBesideThePicture) {
  EXPECT_EQ(doubleSizeName("Data/button.png"), "Data/button@2x.png");
  EXPECT_EQ(doubleSizeName("/a.b/picture"), "/a.b/picture@2x");
}

TEST(DoubleSized, TheScreenPicksThePictureAndTheLogicalSizeStays) {
  for (const char* name : {"marker", "divider", "title_strip", "congrats", "highrollers_dice"}) {
    const QImage plain(QStringLiteral(":/art/%1.png").arg(name));
    const QImage loaded = artImage(name);
    EXPECT_EQ(loaded.devicePixelRatio(), expectedRatio()) << name;
    EXPECT_EQ(loaded.deviceIndependentSize().toSize(), plain.size()) << name;
  }
  // Icons are real pixel sizes at every scale.
  EXPECT_EQ(artImage("icon_32").size(), QSize(32, 32));
  EXPECT_EQ(artImage("icon_32").devicePixelRatio(), 1.0);
}

// The rows and columns of `image` that hold ink.
QRect inked(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 8) box |= QRect(x, y, 1, 1);
  return box;
}

// The best-scores title is drawn as the window opens, in its language, at the screen's density:
// sharp at 2x, at one logical size, a long title set smaller and never cut at the edges, a short
// one no taller than the English.
TEST(DoubleSized, TheHighRollersTitleIsDrawnInAnyLanguageAtTheScreensDensity) {
  const qreal ratio = qApp->devicePixelRatio();
  const QImage english = art::drawBannerTitle("High Rollers", ratio);
  const int englishHeight = inked(english).height();
  for (const char* title : {"High Rollers", "Bestenlisten", "Rekordy", "Najwyższe wyniki wszech czasów"}) {
    const QImage drawn = art::drawBannerTitle(QString::fromUtf8(title), ratio);
    EXPECT_EQ(drawn.devicePixelRatio(), ratio) << title;
    EXPECT_EQ(drawn.deviceIndependentSize().toSize(), QSize(371, 147)) << title;
    const QRect ink = inked(drawn);
    ASSERT_TRUE(ink.isValid()) << title;
    EXPECT_TRUE(drawn.rect().adjusted(1, 1, -1, -1).contains(ink)) << title << " reaches the edge";
    EXPECT_LE(ink.height(), englishHeight * 1.05) << title;
  }
  EXPECT_NE(art::drawBannerTitle("Bestenlisten", ratio), english);
}

// The winner's ribbon likewise: its word at the screen's density, a long one kept off the
// band's rounded ends.
TEST(DoubleSized, TheWinnersRibbonCarriesItsWordInAnyLanguage) {
  const qreal ratio = qApp->devicePixelRatio();
  const QSizeF band(197, 40);
  for (const char* word : {"WINNER!", "SIEGER!", "ZWYCIĘZCA!", "VENCEDOR DO JOGO!"}) {
    const QImage drawn = art::drawRibbonText(QString::fromUtf8(word), band, ratio);
    EXPECT_EQ(drawn.devicePixelRatio(), ratio) << word;
    EXPECT_EQ(drawn.deviceIndependentSize().toSize(), band.toSize()) << word;
    const QRect ink = inked(drawn);
    ASSERT_TRUE(ink.isValid()) << word;
    const int ends = static_cast<int>(band.height() / 2 * ratio) - 3;
    EXPECT_GE(ink.left(), ends) << word;
    EXPECT_LE(ink.right(), drawn.width() - ends) << word;
  }
}

TEST(DoubleSized, TheMainWindowKeepsItsLayoutAndDrawsEveryDevicePixel) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const qreal ratio = main.devicePixelRatioF();
  EXPECT_EQ(ratio, qApp->devicePixelRatio());
  const QSize logical = main.size();
  const QPixmap shot = main.grab();
  EXPECT_EQ(shot.size(), (QSizeF(logical) * ratio).toSize());
  const QString folder = QString::fromStdString(programFolder()) + "/../test-artifacts";
  QDir().mkpath(folder);
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/main_window@%1x.png").arg(ratio)));
}

// Window pictures are decoded once and shared; the program icon offers every size.
TEST(ArtPictures, AreDecodedOnceAndSharedByEveryUse) {
  EXPECT_EQ(artPixmap("marker").cacheKey(), artPixmap("marker").cacheKey());
  EXPECT_FALSE(artPixmap("marker").isNull());
  EXPECT_TRUE(artPixmap("no_such_picture").isNull());
}

TEST(ArtPictures, ProgramIconOffersEverySize) {
  const QIcon icon = programIcon();
  for (int px : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(px);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(px, px)));
  }
  EXPECT_FALSE(icon.pixmap(QSize(32, 32), 1.0).isNull());
}

}  // namespace
}  // namespace tp::test
