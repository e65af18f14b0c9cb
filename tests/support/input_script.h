#pragma once
// A script of real input and checks for a long stretch of play on the X
// server: keys and clicks sent through xdotool, waits for what they lead to,
// and checks between them. Its steps run one after another from a timer, so
// they go on inside whatever event loop is running, a modal dialog's among
// them: a key that opens a box does not stop the script, and the next step
// can answer the box with keys of its own.
//
//   InputScript play;
//   play.keys({"F2"}).waitUntil("the dialog is up", [&] { return dialogUp(); });
//   play.keys({"Return"}).waitUntil("a game runs", [&] { return s.gameInProgress(); });
//   EXPECT_TRUE(play.run());

#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace tp::test {

class InputScript {
 public:
  InputScript();
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  // xdotool key names typed one after another, `delayMs` apart; the next step
  // starts once the server has them and the program has handled what came.
  InputScript& keys(const QStringList& names, int delayMs = 15);
  // Presses and releases in this order: {"+Shift_L", "+F2", "-F2", "-Shift_L"}.
  InputScript& pressAndRelease(const QStringList& steps, int delayMs = 15);
  // A left click in the middle of the widget `target` gives at the moment of the step.
  InputScript& click(std::string what, std::function<QWidget*()> target);
  // Waits until `condition` holds; fails the script (naming `what`) when it
  // does not within `timeout`.
  InputScript& waitUntil(std::string what, std::function<bool()> condition,
                         std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Lets the program run for a while, input and all.
  InputScript& wait(std::chrono::milliseconds time);
  // Runs `action` (checks, a note, a scripted roll) between two inputs.
  InputScript& then(std::string what, std::function<void()> action);

  // Runs the steps until the last is done or one fails; false with failure() then.
  bool run(std::chrono::milliseconds timeout = std::chrono::minutes(3));
  const std::string& failure() const { return failure_; }
  // The steps done, in order, for a failure's message.
  std::string trail() const;

 private:
  struct Step {
    std::string what;
    std::function<bool()> start;  // true when the step is done at once
    std::function<bool()> done;   // polled until true
    std::chrono::milliseconds timeout{};
  };
  InputScript& add(Step step);
  InputScript& xdotool(std::string what, std::function<QStringList()> args);
  void tick();
  void fail(const std::string& why);

  std::deque<Step> steps_;
  std::vector<std::string> doneSteps_;
  QTimer timer_;
  std::unique_ptr<QProcess> tool_;
  bool started_ = false;
  bool running_ = false;
  bool inside_ = false;
  std::chrono::steady_clock::time_point stepStart_;
  std::chrono::steady_clock::time_point deadline_;
  std::string failure_;
};

}  // namespace tp::test
