#pragma once
// A titled frame for a group of options ("Number of Players:", "Play to:" ...):
// a softly filled rounded panel with its title set into the top edge.

#include <QWidget>

namespace tp {

class FrameBox : public QWidget {
  Q_OBJECT
 public:
  FrameBox(const QString& title, QWidget* parent);
  QString title() const { return title_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
};

}  // namespace tp
