#pragma once
// Buttons drawn from three pictures, with the caption in outlined yellow.

#include <QAbstractButton>
#include <QImage>

namespace tp::pipcore {

// The pictures every button of a window shares. The pressed picture's size
// is every button's size; it also stands for a disabled button.
struct ButtonImages {
  QImage rest;
  QImage pressed;
  QImage focus;
};

// Loads Data/button_up.png, button_down.png and button_up_focus.png.
void loadButtonImages(ButtonImages& images);

struct ButtonLook {
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
};

void DrawImageButton(QPainter& graphics, const QRectF& box, ButtonLook look, const QString& caption,
                     const ButtonImages& images);

class ImageButton final : public QAbstractButton {
 public:
  // `tabStop`: whether Tab stops at the button.
  ImageButton(int id, const QString& caption, const ButtonImages& images, bool tabStop, QWidget* parent);
  int id() const { return id_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int id_;
  const ButtonImages& images_;
};

}  // namespace tp::pipcore
