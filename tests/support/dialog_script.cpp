/*
 * Drives modal dialogs from a 5 ms timer, which keeps firing inside a dialog's own event loop
 * while the test's call is blocked there. Each tick either notes a candidate dialog or, on the
 * next tick that finds the same one, runs the front step on it. Mismatches collect in problems,
 * and finished() reports them with the steps left over.
 */
#include "support/dialog_script.h"

#include <QApplication>

#include "support/modal_watch.h"

namespace tp::test {

namespace {
// Only the newest script alive watches: a helper's script pauses the test's own.
std::vector<DialogScript*>& liveScripts() {
  static std::vector<DialogScript*> scripts;
  return scripts;
}

std::string describe(const QDialog* d) {
  return std::string(d->metaObject()->className()) + " \"" + d->windowTitle().toStdString() + "\"";
}
}  // namespace

DialogScript::DialogScript() {
  liveScripts().push_back(this);
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

DialogScript::~DialogScript() {
  timer_.stop();
  // Removed by value, so scripts need not end in reverse order.
  std::erase(liveScripts(), this);
}

void DialogScript::poll() {
  if (liveScripts().back() != this) return;
  auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!d || !d->isVisible()) {
    candidate_ = nullptr;
    return;
  }
  // Act only on a dialog still shown one tick later: it is waiting for the user.
  if (candidate_ != d) {
    candidate_ = d;
    return;
  }
  // Cleared so that a further step on the same dialog again waits for two ticks.
  candidate_ = nullptr;
  if (steps_.empty()) {
    problems.push_back("unexpected dialog " + describe(d));
    dismissModal(d);
    return;
  }
  // Taken off the queue before it runs, so a tick during the action already sees the next step.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  if (!step.matches(d)) {
    problems.push_back("expected " + step.expected + ", found " + describe(d));
    dismissModal(d);
    return;
  }
  seen.emplace_back(d->metaObject()->className());
  step.act(d);
}

::testing::AssertionResult DialogScript::finished() const {
  if (problems.empty() && steps_.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  for (const std::string& p : problems) failure << p << "; ";
  for (const Step& s : steps_) failure << "never shown: " << s.expected << "; ";
  return failure;
}

}  // namespace tp::test
