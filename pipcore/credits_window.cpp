/*
 * Shows a modal window in which the credits scroll upwards until Okay is pressed. The text is
 * rendered once into a transparent image at the first paint; after that a timer moves the offset
 * and each repaint draws the image at its new place, clipped to the scroll area. The background
 * and button images sit in a shared state that must be loaded before the window is built and
 * released only after showModal() returns.
 */
#include "pipcore/credits_window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "pipcore/credits_text.h"
#include "pipcore/toolkit/data_image.h"
#include "pipcore/toolkit/image_button.h"
#include "pipcore/toolkit/outlined_text.h"
#include "pipcore/toolkit/popup_window.h"
#include "pipcore/toolkit/readable_text.h"
#include "pipcore/toolkit/window_class.h"

namespace tp::pipcore {

namespace {

constexpr QSize kCreditsSize(250, 350);
constexpr int kTextWidth = 240;
constexpr int kTickMs = 10;

ModalState& credits() {
  static ModalState state;
  return state;
}

// The whole credits text, outlined once and then only moved.
QImage drawCreditsText(qreal pixelRatio) {
  const QString text = QString::fromStdString(creditsText());
  const QFont font = emFont("Verdana", 12, kBold);
  const int height = static_cast<int>(std::floor(measuredHeight(text, font, kTextWidth)));
  // The image is sized in device pixels but drawn on in logical ones. At a ratio of 2, a text 600
  // high gets 480 by 1200 pixels and still measures 240 by 600.
  QImage image(QSize(kTextWidth, height) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  // A new QImage holds undefined pixels, so it must be cleared before drawing.
  image.fill(Qt::transparent);
  QPainter graphics(&image);
  smoothDrawing(graphics);
  DrawOutlinedText(graphics, QRectF(0, 0, kTextWidth, height), text, "Verdana", 12, kBold,
                   Qt::AlignHCenter | Qt::AlignTop, blackOutline(), kTextYellow);
  return image;
}

class CreditsWindow final : public ModalWindow {
 public:
  explicit CreditsWindow(int buttonHeight)
      : ModalWindow(kCreditsWin, kCreditsSize, credits().result), scrollArea_(5, 45, kTextWidth, 295 - buttonHeight) {
    // Qt no longer clears the window before painting, so the background image has to cover all of
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(kTickMs);
    publishOffset();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter graphics(this);
    smoothDrawing(graphics);
    graphics.drawImage(QPointF(0, 0), credits().background);
    DrawOutlinedText(graphics, QRectF(5, 10, 240, 20), QCoreApplication::translate("Pipcore", "Credits:"), "Verdana",
                     18, kBold, Qt::AlignHCenter | Qt::AlignTop, blackOutline(), kTextYellow);
    if (text_.isNull()) {
      text_ = drawCreditsText(devicePixelRatioF());
      setProperty("textHeight", logicalSize(text_).height());
    }
    // The clip is set after the background and title are drawn, and keeps the moving text off the
    // title and the button.
    graphics.setClipRect(scrollArea_);
    graphics.drawImage(QPointF(5, offset_), text_);
  }

 private:
  void tick() {
    offset_ = nextCreditsOffset(offset_, logicalSize(text_).height());
    publishOffset();
    // Only the scroll area changes between ticks, so only that part is repainted.
    update(scrollArea_);
  }

  // For whoever watches the window: how far down the text stands.
  void publishOffset() { setProperty("scrollOffset", offset_); }

  QRect scrollArea_;
  QTimer timer_;
  QImage text_;
  int32_t offset_ = kCreditsStart;
};

}  // namespace

int32_t nextCreditsOffset(int32_t offset, int32_t textHeight) {
  const int32_t next = offset - 1;
  // For a text 600 high the limit is 425: offset -425 is kept, with the bottom at 175, and the
  // next tick returns to 350. As abs() also counts offsets above zero, the first step to 349
  // passes only if the text is at least 524 high; with a height of 0 the offset stays at the
  // start.
  return std::abs(next) > textHeight - 175 ? kCreditsStart : next;
}

int32_t showCreditsWindow() {
  if (RegisterWindowClass(kCreditsWin) != 0) return 0;
  ModalState& s = credits();
  s.load("Data/credits_back.png");

  // The size comes from the button's image because the window needs the height before the button,
  // its child, can exist.
  const QSize button = logicalSize(s.buttons.pressed);
  auto* window = new CreditsWindow(button.height());
  auto* okay = new ImageButton(1, QCoreApplication::translate("Pipcore", "Okay"), s.buttons, false, window);
  okay->move((kCreditsSize.width() - button.width()) / 2, 345 - button.height());
  window->closeOnClick(okay);
  // The scrolling text, whole, for a screen reader.
  window->setAccessibleName(QCoreApplication::translate("Pipcore", "Credits"));
  addReadableText(*window, {5, 45, kTextWidth, 295 - button.height()}, QString::fromStdString(creditsText()));
  okay->raise();
  showModal(window, okay);

  s.release();
  UnregisterWindowClass(kCreditsWin);
  return 0;
}

}  // namespace tp::pipcore
