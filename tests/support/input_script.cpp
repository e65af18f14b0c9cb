/*
 * Works through a queue of steps from a 5 ms timer, so that a script of real key presses and
 * clicks goes on while the program sits in a modal loop. The builder methods append steps; a step
 * has a start call, made once, and a done call, polled until it returns true. run() starts the
 * timer and turns the event loop until tick(), which handles the front of the queue, clears
 * running_. The first failure is kept, stops the script and leaves its step at the front.
 */
#include "support/input_script.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The server passes a tool's input on at once; this lets the program's loop
// take it and run the handlers. (A round trip to the server would be surer,
// but it runs the handlers inside the step, where a box they open would wait
// for a step that cannot come.)
constexpr milliseconds kSettle(120);
}  // namespace

InputScript::InputScript() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

InputScript::~InputScript() {
  timer_.stop();
  if (tool_ && tool_->state() != QProcess::NotRunning) {
    tool_->kill();
    tool_->waitForFinished(2000);
  }
}

InputScript& InputScript::add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

// args is called when the step starts, not when it is queued. The tool is a separate process, so
// start returns false and done watches it: once it has exited with code 0, settled is set to 120
// ms ahead, and the step ends at the first poll from then on. A zero settled means the exit has
// not been seen yet. Both lambdas share it through the pointer.
InputScript& InputScript::xdotool(std::string what, std::function<QStringList()> args) {
  auto settled = std::make_shared<Clock::time_point>();
  return add({std::move(what),
              [this, args, settled] {
                const QStringList given = args();
                if (given.isEmpty()) {
                  fail("nothing to send");
                  return false;
                }
                tool_ = std::make_unique<QProcess>();
                tool_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                tool_->start("xdotool", given);
                *settled = Clock::time_point{};
                return false;
              },
              [this, settled] {
                if (tool_->state() != QProcess::NotRunning) return false;
                if (tool_->exitStatus() != QProcess::NormalExit || tool_->exitCode() != 0) {
                  fail("xdotool failed");
                  return false;
                }
                if (*settled == Clock::time_point{}) *settled = Clock::now() + kSettle;
                return Clock::now() >= *settled;
              },
              std::chrono::seconds(30)});
}

InputScript& InputScript::keys(const QStringList& names, int delayMs) {
  const QStringList args = QStringList{"key", "--delay", QString::number(delayMs)} + names;
  return xdotool("keys " + names.join(' ').toStdString(), [args] { return args; });
}

// Builds one xdotool command chain: {"+F2", "-F2"} at 15 ms becomes keydown F2 sleep 0.015 keyup
// F2. A step that does not start with + counts as a release, and its first character is dropped
// either way.
InputScript& InputScript::pressAndRelease(const QStringList& steps, int delayMs) {
  QStringList args;
  for (const QString& step : steps) {
    if (!args.isEmpty()) args << "sleep" << QString::number(delayMs / 1000.0, 'f', 3);
    args << (step.startsWith('+') ? "keydown" : "keyup") << step.mid(1);
  }
  return xdotool("keys " + steps.join(' ').toStdString(), [args] { return args; });
}

// A null or hidden widget gives no arguments, which fails the script at once, so wait for the
// widget in an earlier step.
InputScript& InputScript::click(std::string what, std::function<QWidget*()> target) {
  return xdotool("click " + what, [target]() -> QStringList {
    QWidget* widget = target();
    if (!widget || !widget->isVisible()) return {};
    return pointerTo(screenPixelOf(widget)) + QStringList{"click", "1"};
  });
}

InputScript& InputScript::waitUntil(std::string what, std::function<bool()> condition, milliseconds timeout) {
  return add({"wait until " + what, [condition] { return condition(); }, condition, timeout});
}

// The 5 extra seconds keep the step's own timeout from striking before the wait is over.
InputScript& InputScript::wait(milliseconds time) {
  auto until = std::make_shared<Clock::time_point>();
  return add({"wait " + std::to_string(time.count()) + " ms",
              [until, time] {
                *until = Clock::now() + time;
                return false;
              },
              [until] { return Clock::now() >= *until; }, time + std::chrono::seconds(5)});
}

InputScript& InputScript::then(std::string what, std::function<void()> action) {
  return add({std::move(what),
              [action] {
                action();
                return true;
              },
              [] { return true; }, std::chrono::seconds(5)});
}

void InputScript::fail(const std::string& why) {
  if (failure_.empty()) failure_ = (steps_.empty() ? std::string("?") : steps_.front().what) + ": " + why;
  running_ = false;
}

void InputScript::tick() {
  if (!failure_.empty()) {
    // Unwind: the boxes still open would keep run() waiting behind their loops.
    dismissModal(QApplication::activeModalWidget());
    return;
  }
  // A step's own action may run a nested event loop (a stray box): never re-enter.
  if (inside_ || !running_) return;
  if (Clock::now() > deadline_) {
    fail("the script ran out of time");
    return;
  }
  inside_ = true;
  // Steps that finish at once follow each other within one tick; a step still waiting leaves the
  // loop until the next tick.
  while (running_ && !steps_.empty()) {
    Step& step = steps_.front();
    bool done = false;
    if (!started_) {
      started_ = true;
      stepStart_ = Clock::now();
      done = step.start();
    } else {
      done = step.done();
    }
    if (!running_) break;
    if (!done) {
      if (Clock::now() - stepStart_ > step.timeout) fail("timed out");
      break;
    }
    doneSteps_.push_back(step.what);
    steps_.pop_front();
    started_ = false;
  }
  if (steps_.empty()) running_ = false;
  inside_ = false;
}

bool InputScript::run(milliseconds timeout) {
  running_ = true;
  failure_.clear();
  deadline_ = Clock::now() + timeout;
  timer_.start();
  // Loops of 20 ms let running_ be checked again soon. A modal loop opened inside one has to end
  // before this one can go on.
  while (running_) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  timer_.stop();
  return failure_.empty() && steps_.empty();
}

std::string InputScript::trail() const {
  std::string text;
  const size_t from = doneSteps_.size() > 12 ? doneSteps_.size() - 12 : 0;
  for (size_t i = from; i < doneSteps_.size(); ++i) text += "  " + doneSteps_[i] + "\n";
  return text;
}

}  // namespace tp::test
