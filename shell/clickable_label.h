#pragma once
// A label that acts on a left click, as the menu labels, "Reset List", the
// text colour squares and the drawn check boxes do. Made a control, it is
// one for the keyboard and the screen reader too: Tab stops at it, Space and
// Enter click it, arrows move along a row of radio buttons, and a screen
// reader hears a button, a check box or a radio button. It looks as before,
// with the focus ring while it has the keyboard.

#include <QLabel>
#include <QString>

namespace tp {

// The mark a ticked box shows.
inline const QString kCheckMark = QStringLiteral("\u2714");

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  // What the keyboard and a screen reader take it for. A Label is clicked by the mouse only.
  enum class Kind { Label, Button, CheckBox, RadioButton };

  explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {}

  // `focus`: how it takes the keyboard (the board's controls take it by Tab only).
  void makeControl(Kind kind, Qt::FocusPolicy focus = Qt::StrongFocus);
  Kind kind() const { return kind_; }
  // A check box or a radio button shows its mark when checked.
  bool isChecked() const { return !text().isEmpty(); }
  // The label beside a drawn box: it names the box, and shows the focus ring while the box has it.
  void setCaption(ClickableLabel* caption);
  ClickableLabel* caption() const { return caption_; }

  // As a click by the mouse (a key, or a screen reader's action).
  void click();

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The next radio button of its row (`step` 1 or -1), round at the ends.
  ClickableLabel* neighbour(int step) const;

  Kind kind_ = Kind::Label;
  ClickableLabel* caption_ = nullptr;
};

// A drawn tick box: a small white bordered box that shows a navy check mark when ticked.
ClickableLabel* makeTickBox(QWidget* parent, const QRect& geometry);
inline bool isTicked(const QLabel* box) { return !box->text().isEmpty(); }
// Sets the mark and tells a screen reader. A radio button that is ticked becomes its row's Tab stop.
void setTicked(QLabel* box, bool ticked);

}  // namespace tp
