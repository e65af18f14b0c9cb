#include "shell/qt_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

namespace tp {

void QtPacer::pause(int milliseconds) {
  // Paint what is pending: only paint requests run, and the window system
  // gets the pictures as they are flushed. Nothing reads the window system's
  // queue here: keys and clicks wait there until the move has finished.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPacer::pumpEvents() { QCoreApplication::processEvents(); }

void QtPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

}  // namespace tp
