#pragma once
// The button of every window of the game: a caption in a chosen font, a back
// and a fore colour, enabled and visible states, and a click. It paints a
// rounded, softly lit face in its back colour.

#include <QAbstractButton>
#include <QColor>

namespace tp {

class PipButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit PipButton(const QString& caption, QWidget* parent = nullptr);

  void setBackColour(const QColor& colour);
  QColor backColour() const { return back_; }
  void setForeColour(const QColor& colour);
  QColor foreColour() const { return fore_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QColor back_;
  QColor fore_;
  bool hovered_ = false;
};

}  // namespace tp
