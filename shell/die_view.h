#pragma once
// One die picture of a tray: the face's cell of the dice set, drawn to fit,
// on the tray's colour; empty when no die lies there.

#include <QColor>
#include <QWidget>

namespace tp {

class DiceClip;

class DieView : public QWidget {
  Q_OBJECT
 public:
  DieView(int index, const DiceClip& clip, QWidget* parent);

  int index() const { return index_; }
  void setFace(int face);  // 1-6, or 0 to clear
  int face() const { return face_; }
  // Whether its scoring marker is up: a screen reader says so with the face.
  void setScores(bool scores);
  bool scores() const { return scores_; }
  // As a left click in its middle (a screen reader's press).
  void click();
  void setBackColour(const QColor& colour);
  QColor backColour() const { return back_; }

 signals:
  // Button: 1 left, 2 right, 4 middle; x and y in twips.
  void released(int index, int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int index_;
  const DiceClip& clip_;
  int face_ = 0;
  bool scores_ = false;
  QColor back_;
};

// The button of a mouse event as the handlers take it (its modifiers: shiftCode).
int mouseButtonCode(Qt::MouseButton button);

}  // namespace tp
