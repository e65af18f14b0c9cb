/*
 * Finds half the space left over on each axis and moves the window there, doing nothing without a
 * window or a primary screen.
 */
#include "pipcore/toolkit/center_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tp::pipcore {

QPoint centredOrigin(QSize window, QSize screen) {
  return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void CenterWindow(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!window || !screen) return;
  // The screen's own corner is added because a screen need not start at 0, 0 of the desktop.
  window->move(screen->geometry().topLeft() + centredOrigin(window->size(), screen->size()));
}

}  // namespace tp::pipcore
