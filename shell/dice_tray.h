#pragma once
// A row of six die places on the dice set's felt: the rolling row
// (Picture1 0-5) or the kept row (Picture1 10-15, with the divider).

#include <QColor>
#include <QWidget>
#include <array>

namespace tp {

// The left edge of each die place of a tray, in twips: the same in both rows,
// so a die set aside lands straight below the place it was rolled in.
inline constexpr std::array<int, 6> kDieLeftTwips{60, 960, 1845, 2745, 3645, 4530};

class DieView;
class DiceClip;

class DiceTray : public QWidget {
  Q_OBJECT
 public:
  DiceTray(int firstIndex, const DiceClip& clip, QWidget* parent);

  DieView* die(int slot) const { return dice_[static_cast<size_t>(slot)]; }
  void setBackColour(const QColor& colour);
  QColor backColour() const { return back_; }

 signals:
  // A mouse button released on the tray itself, outside the dice.
  void released(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::array<DieView*, 6> dice_{};
  QColor back_;
};

}  // namespace tp
