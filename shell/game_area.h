#pragma once
// The game area of the main window: the background picture and the title
// strip behind every other control.

#include <QPixmap>
#include <QWidget>

namespace tp {

class GameArea : public QWidget {
  Q_OBJECT
 public:
  explicit GameArea(QWidget* parent);
  // An empty path shows no picture.
  void setBackground(const QImage& picture);
  bool hasBackground() const { return !background_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage background_;
  QPixmap scaled_;  // the picture at the area's size, made once per change
  QPixmap titleStrip_;
};

}  // namespace tp
