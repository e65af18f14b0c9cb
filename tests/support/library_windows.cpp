/*
 * Binds the library for the tests and finds its windows among the application's top-level widgets,
 * by object name. Waiting is done by polling: onWindow and ErrorBoxes use 5 ms timers, which also
 * fire inside a modal window's own event loop, so a test can arm them before the call that blocks.
 * They need a running Qt event loop to fire at all.
 */
#include "support/library_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "platform/paths.h"

namespace tp::test {

Pipcore& library() {
  // The binding is built from file, so file comes first; as statics they are destroyed in reverse
  // order, exports before file.
  static PipcoreLibrary file(programFolder());
  static Pipcore exports(file);
  return exports;
}

LibraryData::LibraryData(Pictures pictures) {
  if (pictures == kShipped) {
    std::filesystem::copy(shippedDataFolder() + "/Data", folder_.path() + "/Data",
                          std::filesystem::copy_options::recursive);
  }
  library().SetAppPath(folder_.path());
}

QWidget* libraryWindow(const char* className) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == className && window->isVisible()) return window;
  }
  return nullptr;
}

QAbstractButton* buttonOf(QWidget* window, const QString& caption) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

void onWindow(const char* className, std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, className, action] {
    QWidget* window = libraryWindow(className);
    if (!window) return;
    // Stopped before the action runs: if the action opens a loop of its own, a running timer would
    // fire in it and start the action again.
    timer->stop();
    timer->deleteLater();
    action(window);
  });
  timer->start();
}

ErrorBoxes::ErrorBoxes() : timer_(new QTimer) {
  timer_->setInterval(5);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->windowTitle() != "Error") return;
    texts_.push_back(box->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  });
  timer_->start();
}

ErrorBoxes::~ErrorBoxes() { delete timer_; }

QImage drawn(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int differingPixels(const QImage& a, const QImage& b) {
  // Sizes that differ cannot be compared point by point, so both areas count in full: 2x2 against
  // 3x1 gives 4 + 3 = 7.
  if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
  constexpr int kShade = 16;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > kShade || std::abs(qGreen(p) - qGreen(q)) > kShade ||
          std::abs(qBlue(p) - qBlue(q)) > kShade) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace tp::test
