#pragma once
// The modal dialogs a window test expects, in order, and what to do in each.
//
//   DialogScript dialogs;
//   dialogs.then<FrmNewGame>([&](FrmNewGame& d) { click(d.cmdPlay); });
//   click(control<PipButton>(main, "ARCmdNewGame"));  // exec() returns once Play has hidden the dialog
//   EXPECT_TRUE(dialogs.finished());
//
// While the script lives it watches the active modal dialog. A dialog that
// stays shown (so waits for the user) gets the next step, from inside its own
// modal loop; several steps may act on the same dialog one after another. A
// dialog of another type than the step expects, or one beyond the script, is
// noted as a problem and rejected, so a fault never hangs the test run.
// A dialog that closes itself at once (a restart that plays straight away) is
// never seen, so an empty script checks that no dialog waited for the user.
// While several scripts live, only the newest one watches. A step must not
// open another modal dialog from inside its action (the watcher would wait
// behind it); ending its dialog, which lets the next one open, is fine.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tp::test {

class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  template <class T>
  DialogScript& then(std::function<void(T&)> action) {
    steps_.push_back({T::staticMetaObject.className(), [](QDialog* d) { return qobject_cast<T*>(d) != nullptr; },
                      [action](QDialog* d) { action(*qobject_cast<T*>(d)); }});
    return *this;
  }

  // Every step done and no stray or unexpected dialog.
  ::testing::AssertionResult finished() const;
  size_t pending() const { return steps_.size(); }
  std::vector<std::string> problems;
  // Class names of the dialogs acted on, in order.
  std::vector<std::string> seen;

 private:
  struct Step {
    std::string expected;
    std::function<bool(QDialog*)> matches;
    std::function<void(QDialog*)> act;
  };
  void poll();

  std::deque<Step> steps_;
  QTimer timer_;
  QPointer<QDialog> candidate_;
};

}  // namespace tp::test
