#include "pipcore/toolkit/image_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "pipcore/toolkit/data_image.h"
#include "pipcore/toolkit/outlined_text.h"

namespace tp::pipcore {

namespace {
constexpr int kCaptionLimit = 78;
const QColor kDisabledOlive(0x7F, 0x7F, 0x00);
}  // namespace

void loadButtonImages(ButtonImages& images) {
  LoadDataImage("Data/button_up.png", images.rest);
  LoadDataImage("Data/button_down.png", images.pressed);
  LoadDataImage("Data/button_up_focus.png", images.focus);
}

void DrawImageButton(QPainter& graphics, const QRectF& box, ButtonLook look, const QString& caption,
                     const ButtonImages& images) {
  smoothDrawing(graphics);
  const QImage& picture = look.pressed    ? images.pressed
                          : look.focused  ? images.focus
                          : look.disabled ? images.pressed
                                          : images.rest;
  if (!picture.isNull()) graphics.drawImage(box, picture);
  DrawOutlinedText(graphics, box, caption.left(kCaptionLimit), "Verdana", 16, kBold, Qt::AlignCenter, blackOutline(),
                   look.disabled ? kDisabledOlive : kTextYellow);
}

ImageButton::ImageButton(int id, const QString& caption, const ButtonImages& images, bool tabStop, QWidget* parent)
    : QAbstractButton(parent), id_(id), images_(images) {
  setText(caption);
  setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  setFixedSize(logicalSize(images.pressed));
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter graphics(this);
  DrawImageButton(graphics, rect(), {isDown(), hasFocus(), !isEnabled()}, text(), images_);
}

// Enter clicks the button that holds the focus, as Space does.
void ImageButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace tp::pipcore
