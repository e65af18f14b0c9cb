#pragma once
// The frame of every library window: no caption or border, dragged by any
// point (a window may keep some points for clicking), and never the window
// whose closing ends the program.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "pipcore/toolkit/image_button.h"

namespace tp::pipcore {

class PopupWindow : public QWidget {
 public:
  // Named by its class name, so the program's windows can tell it apart.
  PopupWindow(const char* className, const QString& title, QSize size, QWidget* owner = nullptr);

 protected:
  // Points that are pressed rather than dragged.
  virtual bool isClickPoint(QPoint) const { return false; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where the window was grabbed, when the window system leaves moving it to us.
  std::optional<QPoint> grabbedAt_;
};

// A window with the buttons "1" and "2" of the about and credits windows: each
// closes the window and records its result (0 for button 1, 1 for button 2).
class ModalWindow : public PopupWindow {
 public:
  ModalWindow(const char* className, QSize size, int& result);

  // Button `id` closes the window once the click is over.
  void closeOnClick(ImageButton* button);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void finish(int result);
  int& result_;
};

// What a modal window keeps from its Show function to its return: its
// pictures, and the result its buttons leave.
struct ModalState {
  QImage background;
  ButtonImages buttons;
  int result = 0;

  // Loads the background (e.g. "Data/thanks_back.png"), then the button pictures.
  void load(const char* backgroundName);
  // Frees the pictures; the result stays.
  void release();
};

// Gives `first` the focus, centres the window, shows it and runs its loop
// until it is gone.
void showModal(QWidget* window, QWidget* first);

}  // namespace tp::pipcore
