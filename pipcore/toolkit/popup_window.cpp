#include "pipcore/toolkit/popup_window.h"

#include "pipcore/toolkit/readable_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "pipcore/toolkit/center_window.h"
#include "pipcore/toolkit/data_image.h"
#include "pipcore/toolkit/window_loop.h"

namespace tp::pipcore {

PopupWindow::PopupWindow(const char* className, const QString& title, QSize size, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(className);
  setWindowTitle(title);
  setFixedSize(size);
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  // A window to a screen reader, as the game's own are.
  setReadableRole(*this, QAccessible::Window);
}

void PopupWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || isClickPoint(event->position().toPoint())) {
    QWidget::mousePressEvent(event);
    return;
  }
  // The window manager moves the window where it can; otherwise we follow the mouse.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  grabbedAt_ = event->globalPosition().toPoint() - pos();
}

void PopupWindow::mouseMoveEvent(QMouseEvent* event) {
  if (grabbedAt_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - *grabbedAt_);
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void PopupWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (grabbedAt_ && event->button() == Qt::LeftButton) {
    grabbedAt_.reset();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

ModalWindow::ModalWindow(const char* className, QSize size, int& result)
    : PopupWindow(className, "Tumblepip", size), result_(result) {
  result_ = 0;
}

void ModalWindow::closeOnClick(ImageButton* button) {
  const int result = button->id() == 2 ? 1 : 0;
  // Queued, as a posted message: the button finishes its click before the window goes.
  connect(button, &QAbstractButton::clicked, this,
          [this, result] { QTimer::singleShot(0, this, [this, result] { finish(result); }); });
}

// Escape leaves as "Okay" does.
void ModalWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    finish(0);
    return;
  }
  PopupWindow::keyPressEvent(event);
}

void ModalWindow::finish(int result) {
  result_ = result;
  close();
}

void ModalState::load(const char* backgroundName) {
  LoadDataImage(backgroundName, background);
  loadButtonImages(buttons);
}

void ModalState::release() {
  background = QImage();
  buttons = {};
}

void showModal(QWidget* window, QWidget* first) {
  // The window that had the keys gets them back afterwards, as it would on
  // closing a dialog; a window without owner is not given back by every window manager.
  const QPointer<QWidget> previous = QApplication::activeWindow();
  if (first) first->setFocus();
  CenterWindow(window);
  window->show();
  window->activateWindow();
  RunWindowLoop(window);
  if (QWidget* back = previous.data(); back && back->isVisible()) back->activateWindow();
}

}  // namespace tp::pipcore
