// Tumblepip: Farkle for one computer shared by its players.

#include <QApplication>

#include "shell/app.h"
#include "shell/keyboard_focus.h"
#include "shell/theme.h"
#include "shell/version.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Tumblepip");
  QGuiApplication::setDesktopFileName(TUMBLEPIP_APP_ID);
  tp::installGameStyle();
  tp::installFontSubstitutes();
  tp::App app;
  app.Main();
  return QApplication::exec();
}
