// The yardstick of the start-up benchmark: a bare Qt program showing one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label("Tumblepip");
  label.show();
  return QApplication::exec();
}
