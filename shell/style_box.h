#pragma once
// The new-game dialog's box of a computer player's style. A screen reader
// names it by its player ("Style of player 2"), not by the style it shows,
// which Qt's own combo box on Linux would say as its name.

#include <QComboBox>

namespace tp {

class StyleBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
};

}  // namespace tp
