/*
 * Blocks in a nested event loop until the window is destroyed; merely hiding it does not end the
 * loop.
 */
#include "pipcore/toolkit/window_loop.h"

#include <QEventLoop>
#include <QWidget>

namespace tp::pipcore {

void RunWindowLoop(QWidget* window) {
  if (!window) return;
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace tp::pipcore
