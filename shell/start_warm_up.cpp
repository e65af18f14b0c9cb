#include "shell/start_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tp {

StartWarmUp::StartWarmUp()
    : fonts_([this] {
        FcInit();
        go_.acquire();
        if (applicationMade_) QFontDatabase::families();
      }) {}

StartWarmUp::~StartWarmUp() { finish(); }

void StartWarmUp::release() {
  if (released_) return;
  released_ = true;
  go_.release();
}

void StartWarmUp::applicationMade() {
  applicationMade_ = true;
  release();
  // Only the X platform's accessibility uses the bus; elsewhere (offscreen
  // tests) nothing would, and no bus need be started. Connecting may mean
  // starting a bus for the display: it waits on other processes, so it has a
  // thread of its own.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    bus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

void StartWarmUp::finish() {
  release();
  for (std::thread* thread : {&fonts_, &bus_}) {
    if (thread->joinable()) thread->join();
  }
}

}  // namespace tp
