#pragma once
// A label that acts on a left click, as the menu labels, "Reset List" and the
// drawn check boxes do.

#include <QLabel>
#include <QString>

namespace tp {

// The mark a ticked box shows.
inline const QString kCheckMark = QStringLiteral("\u2714");

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {}

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A drawn tick box: a small white bordered box that shows a navy check mark when ticked.
ClickableLabel* makeTickBox(QWidget* parent, const QRect& geometry);
inline bool isTicked(const QLabel* box) { return !box->text().isEmpty(); }
void setTicked(QLabel* box, bool ticked);

}  // namespace tp
