#pragma once
// A label that acts on a left click, as the menu labels, "Reset List" and the
// drawn check boxes do.

#include <QLabel>

namespace tp {

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {}

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tp
