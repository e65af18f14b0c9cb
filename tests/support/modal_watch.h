#pragma once
// Notes the title of every modal window that opens while it lives, and closes
// one that stays open longer than a person's test would let it, so a fault
// that opens an unexpected box never hangs the test run.

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace tp::test {

// Ends a modal window a test no longer wants, also one that refuses Escape
// and its close box (the congratulations window waits for one of its buttons).
void dismissModal(QWidget* modal);

class ModalWatch {
 public:
  explicit ModalWatch(std::chrono::milliseconds patience = std::chrono::seconds(20));

  // The titles of the modal windows seen, in the order they opened.
  QStringList titles;

 private:
  QTimer timer_;
  QPointer<QWidget> current_;
  int waitedMs_ = 0;
  int patienceMs_;
};

}  // namespace tp::test
