#include "shell/theme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "diagnostics/os_version.h"
#include "settings/theme_files.h"
#include "shell/pip_button.h"
#include "shell/qt_colour.h"

namespace tp {

QColor feltOf(std::string_view diceSetName) { return toQColor(get_back_for_dice(diceSetName)); }

void AdjustButtonColours(QWidget* form) {
  // Only an old desktop with its visual themes on would keep the buttons' own colours.
  if (GetOSVersion() == "WinXP") return;
  const QColor face = QApplication::palette().color(QPalette::Button);
  // The search reaches nested children too, but a button added later needs another call.
  for (PipButton* button : form->findChildren<PipButton*>()) button->setBackColour(face);
}

}  // namespace tp
