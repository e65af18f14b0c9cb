#include "shell/side_panels.h"

#include <QWidget>
#include <initializer_list>

#include "diagnostics/trap.h"
#include "shell/board_view.h"
#include "shell/coach_panel.h"
#include "shell/twips.h"

namespace tp {

SidePanels::SidePanels(QWidget& window, BoardView& board, Game& game, Prompts& prompts, GameSettings& settings)
    : QObject(&window),
      window_(window),
      board_(board),
      game_(game),
      prompts_(prompts),
      settings_(settings),
      // The coach follows its setting, whoever changes it.
      coachSetting_(settings.onChange([this](std::string_view key) {
        if (key == keys::ShowCoach.key) setCoachShown(settings_.ShowCoach());
      })) {}

void SidePanels::showSidePanel(QWidget* panel, int widthTwips) {
  sidePanel_ = panel;
  sidePanelTwips_ = widthTwips;
  const int width = tw(widthTwips);
  // The board stays where it stood on the screen: the window grows to the left.
  const QPoint at = window_.pos();
  window_.setFixedSize(window_.width() + width, window_.height());
  window_.move(at.x() - width, at.y());
  for (QWidget* right : std::initializer_list<QWidget*>{&board_, coachPanel_}) {
    if (right) right->move(right->x() + width, 0);
  }
  panel->setParent(&window_);
  panel->setGeometry(0, 0, width, board_.height());
  panel->show();
  // Near the screen's left edge, the window moves right instead of off the screen.
  emit windowResized();
  // Whoever opened it, by key or click, is in the panel now: the keyboard goes to its first control.
  for (QWidget* control = panel->nextInFocusChain(); control && control != panel;
       control = control->nextInFocusChain()) {
    if (panel->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
        control->isVisibleTo(panel)) {
      control->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void SidePanels::hideSidePanel() {
  const int width = tw(sidePanelTwips_);
  sidePanelTwips_ = 0;
  if (sidePanel_) sidePanel_->hide();
  sidePanel_ = nullptr;
  const QPoint at = window_.pos();
  for (QWidget* right : std::initializer_list<QWidget*>{&board_, coachPanel_}) {
    if (right) right->move(right->x() - width, 0);
  }
  window_.setFixedSize(window_.width() - width, window_.height());
  window_.move(at.x() + width, at.y());
  emit windowResized();
  board_.setEnabled(true);
}

bool SidePanels::coachShown() const { return coachPanel_ && !coachPanel_->isHidden(); }

void SidePanels::setCoachShown(bool shown) {
  trapped(
      "frmMain.setCoachShown(shown)",
      [&] {
        const QRect area = board_.geometry();
        const int panelWidth = tw(CoachPanel::kWidthTwips);
        if (shown && !coachPanel_) coachPanel_ = new CoachPanel(game_, prompts_, &window_);
        if (coachPanel_) {
          coachPanel_->setGeometry(area.right() + 1, 0, panelWidth, area.height());
          coachPanel_->setVisible(shown);
        }
        window_.setFixedSize(area.right() + 1 + (shown ? panelWidth : 0), window_.height());
        // Widened, the window keeps clear of the scorepad, moving left where it must.
        if (window_.isVisible()) emit windowResized();
        emit coachShownChanged(shown);
        if (shown) coachPanel_->refresh();
      },
      shown);
}

void SidePanels::mnuCoach_Click() {
  trapped("frmMain.mnuCoach_Click", [&] { settings_.setShowCoach(!coachShown()); });
}

void SidePanels::refreshCoachSoon() {
  if (coachShown()) coachPanel_->refreshSoon();
}

}  // namespace tp
