/*
 * Finds the library's windows by object name and works them from the tests. A window or error box
 * may hold its caller in an event loop, so onWindow and ErrorBoxes are set up before the call and
 * look for it every 5 ms from timers that fire inside that loop. The library is loaded once, on
 * first use, and shared by the tests; each LibraryData points it at its own folder.
 */
#include "library_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "platform/paths.h"

namespace tp::test {

// The order of the two statics matters: exports is built from file and, as statics go in reverse
// order, is destroyed before it.
Pipcore& library() {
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
    // Stopped before the action, which may run events itself (qWait does); a timer still running
    // would start the action again from there.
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

}  // namespace tp::test
