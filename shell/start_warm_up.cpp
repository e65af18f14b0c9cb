#include "shell/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tp {

StartWarmUp::StartWarmUp()
    : thread_([this] {
        FcInit();
        go_.acquire();
        if (!applicationMade_) return;
        QFontDatabase::families();
        // Only the X platform's accessibility uses the bus; elsewhere (offscreen
        // tests) nothing would, and no bus need be started.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) QDBusConnection::sessionBus();
      }) {}

StartWarmUp::~StartWarmUp() { finish(); }

void StartWarmUp::applicationMade() {
  applicationMade_ = true;
  go_.release();
}

void StartWarmUp::finish() {
  if (!thread_.joinable()) return;
  if (!applicationMade_) go_.release();
  thread_.join();
}

}  // namespace tp
