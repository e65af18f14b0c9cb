// Every picture the build draws loads by its name, and every name the
// windows ask for is one the build draws: a renamed picture fails here, not
// as an empty spot on the board.

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "assets/art.h"

namespace tp {
namespace {

QStringList builtNames() { return QString(TUMBLEPIP_ART_NAMES).split(',', Qt::SkipEmptyParts); }

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names in artPixmap("...") and artImage("...") calls of the game's own sources.
std::set<QString> namesAskedFor() {
  static const QRegularExpression call(R"(art(?:Pixmap|Image)\((?:QStringLiteral\()?"([A-Za-z0-9_]+)\")");
  std::set<QString> names;
  for (const char* folder : {"shell", "assets", "pipcore"}) {
    const std::filesystem::path root = std::filesystem::path(TUMBLEPIP_SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      const QString text = QString::fromStdString(fileText(entry.path()));
      for (const QRegularExpressionMatch& m : call.globalMatch(text)) names.insert(m.captured(1));
    }
  }
  return names;
}

TEST(ArtNames, EveryPictureTheBuildDrawsLoadsByItsName) {
  const QStringList names = builtNames();
  ASSERT_GE(names.size(), 12);
  for (const QString& name : names) {
    const QImage image = artImage(name);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_FALSE(artPixmap(name).isNull()) << name.toStdString();
  }
  EXPECT_TRUE(artImage("no_such_picture").isNull());
}

TEST(ArtNames, EveryNameTheWindowsAskForIsDrawnByTheBuild) {
  const QStringList built = builtNames();
  const std::set<QString> asked = namesAskedFor();
  ASSERT_GE(asked.size(), 6u);  // the scan finds the calls
  for (const QString& name : asked) EXPECT_TRUE(built.contains(name)) << name.toStdString();
}

}  // namespace
}  // namespace tp
