#include "shell/qt_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <thread>

namespace tp {

void QtPacer::pause(int milliseconds) {
  // The deadline is taken before painting: the painting is part of the pause.
  const auto end = deadline_.next(PauseDeadline::Clock::now(), milliseconds);
  // Paint what is pending: only paint requests run, and the window system
  // gets the pictures as they are flushed. Nothing reads the window system's
  // queue here: keys and clicks wait there until the move has finished.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  std::this_thread::sleep_until(end);
}

void QtPacer::pumpEvents() { QCoreApplication::processEvents(); }

void QtPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

}  // namespace tp
