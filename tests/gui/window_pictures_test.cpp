// Every window of the game drawn offscreen as a player first sees it, saved as
// test-artifacts/pictures/<window>.png: the drawings a person compares when a
// window's controls change (the same position every time, no random dice).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include "support/app_fixture.h"
#include "support/every_window.h"

namespace tp::test {
namespace {

// "Main window, a turn in play" is saved as main_window_a_turn_in_play.png.
QString fileName(const QString& title) {
  QString name = title.toLower();
  name.replace(QRegularExpression("[^a-z0-9]+"), "_");
  return name;
}

TEST(WindowPictures, EveryWindowAsAPlayerFirstSeesIt) {
  AppFixture f;
  const QString folder = QCoreApplication::applicationDirPath() + "/../test-artifacts/pictures";
  QDir().mkpath(folder);
  visitEveryWindow(f, [&](const QString& title, QWidget& window) {
    const QImage picture = window.grab().toImage();
    EXPECT_FALSE(picture.isNull()) << title.toStdString();
    EXPECT_TRUE(picture.save(folder + "/" + fileName(title) + ".png")) << title.toStdString();
  });
}

}  // namespace
}  // namespace tp::test
