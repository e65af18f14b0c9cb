#include "shell/qt_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

namespace tp {

void QtPacer::pause(int milliseconds) {
  // Paint what is pending (only paint requests run) and hand it to the screen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QGuiApplication::sync();
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPacer::pumpEvents() { QCoreApplication::processEvents(); }

void QtPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

}  // namespace tp
