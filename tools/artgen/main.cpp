// artgen: draws the game's pictures and writes them where the build wants them.
//
//   artgen SHARE_DIR --embedded DIR [--preview FILE]
//
// SHARE_DIR receives the shipped folders (Dice/, Background/, Data/); DIR receives the PNGs that
// are compiled into the program; FILE is a contact sheet of everything for a human to review.

#include "tools/artgen/artwork.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/dice_sets.h"
#include "tools/artgen/library_art.h"
#include "tools/artgen/theme_sheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writeImage(const QImage& image, const QString& path, const char* format, int quality = -1) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (image.save(path, format, quality)) return true;
  QTextStream(stderr) << "artgen: could not write " << path << '\n';
  return false;
}

bool writeText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size()) return true;
  QTextStream(stderr) << "artgen: could not write " << path << '\n';
  return false;
}

// Pictures drawn at twice their size on screen: the plain name gets the 1x picture, reduced by
// averaging each 2 x 2 block, and "@2x" the drawing itself (see assets/double_size.h).
bool writeDoubleSized(const QImage& image, const QString& base) {
  const QImage plain = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return writeImage(plain, base + ".png", "PNG") && writeImage(image, base + "@2x.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // Runs inside the build, where there is no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("artgen");

  QCommandLineParser parser;
  parser.setApplicationDescription("Draws Tumblepip's pictures.");
  parser.addHelpOption();
  parser.addPositionalArgument("share", "Folder for the shipped Dice/ and Background/ pictures.");
  const QCommandLineOption embeddedOption("embedded", "Folder for the pictures compiled into the program.", "dir");
  const QCommandLineOption previewOption("preview", "Also write a contact sheet of every picture.", "file");
  parser.addOption(embeddedOption);
  parser.addOption(previewOption);
  parser.process(app);
  if (parser.positionalArguments().size() != 1) {
    parser.showHelp(2);
  }
  const QString shareDir = parser.positionalArguments().constFirst();
  const QString embeddedDir = parser.isSet(embeddedOption) ? parser.value(embeddedOption) : shareDir + "/embedded";

  artgen::ArtSet art;
  const std::vector<artgen::DiceSet> diceSets = artgen::drawDiceSets();
  for (const artgen::DiceSet& set : diceSets)
    if (set.name == "Red") art.diceStrip = set.strip;
  const std::vector<artgen::Background> backgrounds = artgen::drawBackgrounds();
  for (const artgen::Background& background : backgrounds)
    if (background.name == "Satin") art.satin = background.picture;
  art.embedded = {
      {"marker", artgen::drawMarker()},          {"divider", artgen::drawDivider()},
      {"title_strip", artgen::drawTitleStrip()}, {"hand_pointer", artgen::drawHandPointer()},
      {"congrats", artgen::drawCongrats()},      {"highrollers_dice", artgen::drawHighRollersDice()},
  };
  for (const int px : {16, 32, 48, 64, 128, 256})
    art.embedded.emplace_back(QString("icon_%1").arg(px), artgen::drawProgramIcon(px));

  bool ok = true;
  // The game reads dice sets as 24-bit bitmaps.
  for (const artgen::DiceSet& set : diceSets)
    ok &= writeImage(set.strip.convertToFormat(QImage::Format_RGB32), shareDir + "/Dice/" + set.name + ".bmp", "BMP");
  for (const artgen::Background& background : backgrounds) {
    const QString base = shareDir + "/Background/" + background.name;
    ok &= writeImage(background.picture.convertToFormat(QImage::Format_RGB32), base + ".jpg", "JPG", 92);
    ok &= writeText(base + ".clr", QByteArray::number(background.textColour));
  }
  // The icon sizes are real pixel sizes; every other window picture comes at 1x and 2x.
  for (const auto& [name, image] : art.embedded) {
    if (name.startsWith("icon_"))
      ok &= writeImage(image, embeddedDir + "/" + name + ".png", "PNG");
    else
      ok &= writeDoubleSized(image, embeddedDir + "/" + name);
  }
  // pipcore's window pictures, likewise.
  for (const auto& [name, image] : artgen::drawLibraryPictures())
    ok &= writeDoubleSized(image, shareDir + "/Data/" + name);
  // The desktop's menu and software centre take the icon as a scalable picture too.
  ok &= writeText(embeddedDir + "/icon.svg", artgen::drawProgramIconSvg());
  if (parser.isSet(previewOption)) {
    ok &= writeImage(artgen::drawContactSheet(art), parser.value(previewOption), "PNG");
    const QString themes = QFileInfo(parser.value(previewOption)).absolutePath() + "/themes_preview.png";
    ok &= writeImage(artgen::drawThemeSheet(diceSets, backgrounds), themes, "PNG");
  }
  return ok ? 0 : 1;
}
