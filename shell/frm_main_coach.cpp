// The coach panel's place in the main window: on the right of the game area,
// which the window widens to make room for while it is shown.

#include "diagnostics/trap.h"
#include "shell/app.h"
#include "shell/coach_panel.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "shell/twips.h"

namespace tp {

bool FrmMain::coachShown() const { return coachPanel && !coachPanel->isHidden(); }

void FrmMain::setCoachShown(bool shown) {
  trapped(
      "frmMain.setCoachShown(shown)",
      [&] {
        const QRect area = picGameTray->geometry();
        const int panelWidth = tw(CoachPanel::kWidthTwips);
        if (shown && !coachPanel) coachPanel = new CoachPanel(app_, this);
        if (coachPanel) {
          coachPanel->setGeometry(area.right() + 1, 0, panelWidth, area.height());
          coachPanel->setVisible(shown);
        }
        setFixedSize(area.right() + 1 + (shown ? panelWidth : 0), height());
        // Widened, the window keeps clear of the scorepad, moving left where it must.
        if (isVisible()) keepOnScreen();
        mnuCoach->setChecked(shown);
        if (shown) coachPanel->refresh();
      },
      shown);
}

void FrmMain::mnuCoach_Click() {
  trapped("frmMain.mnuCoach_Click", [&] {
    const bool shown = !coachShown();
    app_.settings->setShowCoach(shown);
    setCoachShown(shown);
  });
}

}  // namespace tp
