#include "pipcore/toolkit/image_button.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "pipcore/toolkit/data_image.h"
#include "pipcore/toolkit/outlined_text.h"

namespace tp::pipcore {

namespace {
constexpr int kCaptionLimit = 78;
const QColor kDisabledOlive(0x7F, 0x7F, 0x00);
constexpr qreal kCaptionEm = 16;
constexpr qreal kSmallestEm = 10;

// The caption's type size: the design's, or smaller where a longer language needs it to stay
// on the button's face (its outline and a margin on either side).
qreal captionEm(const QString& caption, qreal width) {
  qreal em = kCaptionEm;
  while (em > kSmallestEm && QFontMetricsF(emFont("Verdana", em, kBold)).horizontalAdvance(caption) + 14 > width)
    em -= 0.5;
  return em;
}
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
  const QString shown = caption.left(kCaptionLimit);
  DrawOutlinedText(graphics, box, shown, "Verdana", captionEm(shown, box.width()), kBold, Qt::AlignCenter,
                   blackOutline(), look.disabled ? kDisabledOlive : kTextYellow);
}

ImageButton::ImageButton(int id, const QString& caption, const ButtonImages& images, bool tabStop, QWidget* parent)
    : QAbstractButton(parent), id_(id), images_(images) {
  setText(caption);
  setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  setFixedSize(logicalSize(images.pressed));
  // The type the caption is drawn in, for whoever measures the button.
  setFont(emFont("Verdana", captionEm(caption.left(kCaptionLimit), width()), kBold));
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter graphics(this);
  DrawImageButton(graphics, rect(), {isDown(), hasFocus(), !isEnabled()}, text(), images_);
}

// Enter clicks the button that holds the focus, as Space does.
void ImageButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Shows the button down for a moment before it emits clicked, so a key press looks like a
    // mouse click.
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace tp::pipcore
