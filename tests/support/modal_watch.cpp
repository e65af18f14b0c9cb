/*
 * A 10 ms timer polls the active modal window, notes the title of a new one and, once the same one
 * has outstayed the patience, has it dismissed.
 */
#include "support/modal_watch.h"

#include <QApplication>
#include <QDialog>

namespace tp::test {

namespace {
constexpr int kTickMs = 10;
}

void dismissModal(QWidget* modal) {
  if (!modal) return;
  modal->close();
  // A dialog may refuse close() and stay visible; done() then ends it with a Rejected result.
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
}

ModalWatch::ModalWatch(std::chrono::milliseconds patience) : patienceMs_(static_cast<int>(patience.count())) {
  timer_.setInterval(kTickMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != current_) {
      current_ = modal;
      waitedMs_ = 0;
      if (modal) titles << modal->windowTitle();
      return;
    }
    if (modal && (waitedMs_ += kTickMs) > patienceMs_) dismissModal(modal);
  });
  timer_.start();
}

}  // namespace tp::test
