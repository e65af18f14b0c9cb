// The library's windows run offscreen on one QApplication with a 1024 x 768
// screen, and meet libpipcore.so only through its exports.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv) {
  QTemporaryFile screen;
  if (!screen.open()) return 2;
  screen.write(R"({"windowFrameMargins": false,
                   "screens": [{"name": "main", "x": 0, "y": 0, "width": 1024, "height": 768,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
  screen.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
