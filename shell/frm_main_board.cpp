// The main window as the board of the rules: every change shows at once.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include "shell/coach_panel.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/screen_reader.h"
#include "shell/translations.h"
#include "shell/twips.h"

namespace tp {

namespace {
// Turns each request about the board into changes on the window's labels, buttons, dice and
// markers, and reads some of that state back. Places and slots pick the widget, and sizes given in
// twips pass through `tw` before they reach Qt. The status, the turn score and the divider are
// repainted inside the call, so they change before control returns to the event loop.
constexpr int kDividerGap = 84;
constexpr int kDividerTop = 37;
constexpr qreal kSmallerStep = 0.25;

// The label's text at `points`, or smaller until it fits the label's width.
void fitText(QLabel& label, qreal points) {
  // Starting from the nominal size each time lets a short text grow back after a long one had
  // shrunk the font.
  QFont font = label.font();
  font.setPointSizeF(pt(points));
  while (font.pointSizeF() > kSmallerStep && QFontMetrics(font).horizontalAdvance(label.text()) > label.width()) {
    font.setPointSizeF(font.pointSizeF() - kSmallerStep);
  }
  if (font != label.font()) label.setFont(font);
}
}  // namespace

// Places 0 to 5 are the rolling row and 10 to 15 the kept row: place 12 is die 2 of `picTray2`.
DieView* FrmMain::dieAt(int place) const { return place >= 10 ? picTray2->die(place - 10) : picTray1->die(place); }

void FrmMain::showDie(int place, int face) {
  ensureDiceSet();
  dieAt(place)->setFace(face);
}
void FrmMain::clearDie(int place) { dieAt(place)->setFace(0); }

void FrmMain::setMarkerVisible(int position, bool visible) {
  // Hiding needs no picture, so clearing the markers does not ask for the board art.
  if (visible) ensureBoardArt();
  picMarker[static_cast<size_t>(position)]->setVisible(visible);
}
bool FrmMain::markerVisible(int position) const { return picMarker[static_cast<size_t>(position)]->isVisible(); }

void FrmMain::showDivider(int slot) {
  ensureBoardArt();
  pctDivider->move(tw(kDieLeftTwips[static_cast<size_t>(slot)] - kDividerGap), tw(kDividerTop));
  pctDivider->show();
  pctDivider->raise();
  pctDivider->repaint();
}

void FrmMain::hideDivider() { pctDivider->hide(); }

void FrmMain::setRollEnabled(bool enabled) { cmdRoll->setEnabled(enabled); }
// False also while the whole game area is disabled, whatever the button's own state; `gameButtons`
// reads that state with `isEnabledTo`.
bool FrmMain::rollEnabled() const { return cmdRoll->isEnabled(); }
void FrmMain::setPassEnabled(bool enabled) { cmdPassDice->setEnabled(enabled); }
bool FrmMain::passEnabled() const { return cmdPassDice->isEnabled(); }
// The rolling row stays disabled under the no-game look (the end of an
// abandoned computer turn re-enables it).
void FrmMain::setRollingRowEnabled(bool enabled) { picTray1->setEnabled(enabled && ARCmdNewGame->isHidden()); }
bool FrmMain::rollingRowEnabled() const { return picTray1->isEnabled(); }

void FrmMain::setStatus(std::string_view text) {
  lblStatus->setText(shownStatus(text));
  // Must follow `setText`, because the fit measures the text the label already holds.
  fitText(*lblStatus, kStatusPoints);
  lblStatus->raise();
  lblStatus->repaint();
  // Every roll, set-aside, undo and pass ends by saying so here.
  if (coachShown()) coachPanel->refreshSoon();
}

void FrmMain::setTurnScore(int32_t score) {
  lblTurnScore->setText(QString::number(score));
  lblTurnScore->setAccessibleName(turnScoreAccessibleName(lblTurnScore->text()));
  lblTurnScore->repaint();
}

void FrmMain::setPlayerName(std::string_view text) {
  lblPlayer->setText(qs(text));
  fitText(*lblPlayer, kLabelPoints);
  lblPlayer->setAccessibleName(playerAccessibleName(lblPlayer->text()));
}

void FrmMain::setLastRollCaption(std::string_view text) { lblLastRoll->setText(qs(text)); }

void FrmMain::setLastRollVisible(bool visible) {
  lblLastRoll->setVisible(visible);
  if (visible) lblLastRoll->raise();
}

bool FrmMain::lastRollVisible() const { return lblLastRoll->isVisible(); }

void FrmMain::moveStatusLine(int twipsDown) {
  // The position is summed in twips and converted afresh, so repeated moves gather no pixel
  // rounding.
  statusTopTwips_ += twipsDown;
  lblStatus->move(lblStatus->x(), tw(statusTopTwips_));
}

// From 4800, for example, this moves by -180 and lands on 4620.
void FrmMain::resetStatusLine() { moveStatusLine(4620 - statusTopTwips_); }

void FrmMain::beep() { QApplication::beep(); }

void FrmMain::setBusyCursor(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

// The qualified name matters: a plain `repaint()` would call this method again without end.
void FrmMain::repaint() { QWidget::repaint(); }

}  // namespace tp
