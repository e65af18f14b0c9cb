#pragma once
// Counts the times a window is shown while the count lives.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tp::test {

class ShowCount : public QObject {
 public:
  explicit ShowCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
  ~ShowCount() override {
    if (window_) window_->removeEventFilter(this);
  }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace tp::test
