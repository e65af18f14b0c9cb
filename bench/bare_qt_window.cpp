// The yardstick of the start-up benchmark: a bare Qt program showing one label.
//
//   bare_qt_window [WIDTHxHEIGHT]
//
// With a size, the label's window is made that large (the game's own size, say):
// on Xvfb a first paint costs more the larger the window is.

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label("Tumblepip");
  int width = 0;
  int height = 0;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
    label.resize(width, height);
  }
  label.show();
  return QApplication::exec();
}
