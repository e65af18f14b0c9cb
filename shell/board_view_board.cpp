// The board as the rules see it: every change shows at once.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include "shell/board_view.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/screen_reader.h"
#include "shell/translations.h"
#include "shell/twips.h"

namespace tp {

namespace {
constexpr int kDividerGap = 84;
constexpr int kDividerTop = 37;
constexpr qreal kSmallerStep = 0.25;

// The label's text at `points`, or smaller until it fits the label's width.
void fitText(QLabel& label, qreal points) {
  QFont font = label.font();
  font.setPointSizeF(pt(points));
  while (font.pointSizeF() > kSmallerStep && QFontMetrics(font).horizontalAdvance(label.text()) > label.width()) {
    font.setPointSizeF(font.pointSizeF() - kSmallerStep);
  }
  if (font != label.font()) label.setFont(font);
}
}  // namespace

DieView* BoardView::dieAt(int place) const { return place >= 10 ? picTray2->die(place - 10) : picTray1->die(place); }

void BoardView::showDie(int place, int face) {
  ensureDiceSet();
  dieAt(place)->setFace(face);
}
void BoardView::clearDie(int place) { dieAt(place)->setFace(0); }

void BoardView::setMarkerVisible(int position, bool visible) {
  if (visible) ensureBoardArt();
  picMarker[static_cast<size_t>(position)]->setVisible(visible);
  dieAt(position)->setScores(visible);
}
bool BoardView::markerVisible(int position) const { return picMarker[static_cast<size_t>(position)]->isVisible(); }

void BoardView::showDivider(int slot) {
  ensureBoardArt();
  pctDivider->move(tw(kDieLeftTwips[static_cast<size_t>(slot)] - kDividerGap), tw(kDividerTop));
  pctDivider->show();
  pctDivider->raise();
  pctDivider->repaint();
}

void BoardView::hideDivider() { pctDivider->hide(); }

void BoardView::setRollEnabled(bool enabled) { cmdRoll->setEnabled(enabled); }
bool BoardView::rollEnabled() const { return cmdRoll->isEnabled(); }
void BoardView::setPassEnabled(bool enabled) { cmdPassDice->setEnabled(enabled); }
bool BoardView::passEnabled() const { return cmdPassDice->isEnabled(); }
// The rolling row stays disabled under the no-game look (the end of an
// abandoned computer turn re-enables it).
void BoardView::setRollingRowEnabled(bool enabled) { picTray1->setEnabled(enabled && ARCmdNewGame->isHidden()); }
bool BoardView::rollingRowEnabled() const { return picTray1->isEnabled(); }

void BoardView::setStatus(std::string_view text) {
  lblStatus->setText(shownStatus(text));
  fitText(*lblStatus, kStatusPoints);
  lblStatus->raise();
  lblStatus->repaint();
  emit statusChanged();
}

void BoardView::setTurnScore(int32_t score) {
  lblTurnScore->setText(QString::number(score));
  lblTurnScore->setAccessibleName(turnScoreAccessibleName(lblTurnScore->text()));
  lblTurnScore->repaint();
}

void BoardView::setPlayerName(std::string_view text) {
  lblPlayer->setText(qs(text));
  fitText(*lblPlayer, kLabelPoints);
  lblPlayer->setAccessibleName(playerAccessibleName(lblPlayer->text()));
}

void BoardView::setLastRollCaption(std::string_view text) {
  lblLastRoll->setText(qs(text));
  // The longer languages' last-round lines are set a little smaller, as the status line is.
  fitText(*lblLastRoll, kLabelPoints);
}

void BoardView::setLastRollVisible(bool visible) {
  lblLastRoll->setVisible(visible);
  if (visible) lblLastRoll->raise();
}

bool BoardView::lastRollVisible() const { return lblLastRoll->isVisible(); }

void BoardView::moveStatusLine(int twipsDown) {
  statusTopTwips_ += twipsDown;
  lblStatus->move(lblStatus->x(), tw(statusTopTwips_));
}

void BoardView::resetStatusLine() { moveStatusLine(kStatusTopTwips - statusTopTwips_); }

void BoardView::beep() { QApplication::beep(); }

// The whole window's cursor and paint: the board covers it.
void BoardView::setBusyCursor(bool busy) {
  if (busy)
    window()->setCursor(Qt::WaitCursor);
  else
    window()->unsetCursor();
}

void BoardView::repaint() { window()->repaint(); }

}  // namespace tp
