#include "shell/frm_congrats.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "assets/art.h"
#include "diagnostics/trap.h"
#include "game/sound_names.h"
#include "shell/app.h"
#include "shell/dialog_answer.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {
// The main window's size, which it covers.
constexpr int kWidthTwips = 5895;
constexpr int kHeightTwips = 7695;
}  // namespace

FrmCongrats::FrmCongrats(App& app) : QDialog(app.frmMain.get()), app_(app), picture_(artPixmap("congrats")) {
  setWindowTitle(tr("Congratulations !!!"));
  // No close box: one of the three buttons ends it.
  setDialogLook(*this, CloseBox::Hidden);
  setFixedSize(tw(kWidthTwips), tw(kHeightTwips));

  lblWinner = new QLabel(tr("Engraving..."), this);
  lblWinner->setGeometry(twRect(150, 4470, kWidthTwips - 300, 840));
  lblWinner->setAlignment(Qt::AlignCenter);
  lblWinner->setTextFormat(Qt::PlainText);  // the winner's name as typed
  lblWinner->setWordWrap(true);
  lblWinner->setFont(comicSans(14.25, true));
  setTextColour(lblWinner, colour::kYellow);
  lblWinner->setAttribute(Qt::WA_TranslucentBackground);

  cmdSameGame = new PipButton(tr("Same Game"), this);
  cmdDifferentGame = new PipButton(tr("Different Game"), this);
  cmdQuit = new PipButton(tr("Quit"), this);
  const int buttonWidth = 1770;
  const int gap = (kWidthTwips - 3 * buttonWidth) / 4;
  int x = gap;
  for (PipButton* button : {cmdSameGame, cmdDifferentGame, cmdQuit}) {
    button->setFont(verdana(9.75));
    button->setGeometry(twRect(x, 6780, buttonWidth, 600));
    x += buttonWidth + gap;
  }
  connect(cmdSameGame, &QAbstractButton::clicked, this, [this] { cmdSameGame_Click(); });
  connect(cmdDifferentGame, &QAbstractButton::clicked, this, [this] { cmdDifferentGame_Click(); });
  connect(cmdQuit, &QAbstractButton::clicked, this, [this] { cmdQuit_Click(); });
}

void FrmCongrats::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour::kWindowBlue);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(rect(), picture_);
}

void FrmCongrats::Form_Load() {
  trapped("frmCongrats.Form_Load", [&] {
    setWindowIcon(app_.frmMain->windowIcon());
    cmdSameGame->setBackColour(colour::kCongratsPlayButtons);
    cmdDifferentGame->setBackColour(colour::kCongratsPlayButtons);
    cmdQuit->setBackColour(colour::kCongratsQuitButton);
    const GameState& s = app_.state;
    setWindowTitle(tr("Congratulations %1 !!!").arg(qs(s.Players[s.WinnerIndex].PlayerName)));
    AdjustButtonColours(this);
    // Placed now, so showing it never runs the dialog's own placement, which
    // positions the frame and would leave it a title bar's height too high.
    setGeometry(app_.frmMain->geometry());
  });
}

void FrmCongrats::showEvent(QShowEvent* event) {
  // Cover the main window exactly: the same inner area, so the same frame over
  // the main window's frame whatever the window manager draws. Set again before
  // the window maps (the main window may have moved since it loaded).
  setGeometry(app_.frmMain->geometry());
  QDialog::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) Form_Activate();
  });
}

void FrmCongrats::Form_Activate() {
  trapped("frmCongrats.Form_Activate", [&] {
    // It covers the main window already (showEvent).
    QWidget::repaint();
    const GameState& s = app_.state;
    lblWinner->setText(QString::fromStdString("* " + s.Players[s.WinnerIndex].PlayerName + " *"));
    app_.pacer.pause(500);
    app_.sounds->playEvent(sound::GameOver);
  });
}

void FrmCongrats::cmdSameGame_Click() {
  trapped("frmCongrats.cmdSameGame_Click", [&] {
    QApplication::beep();
    app_.appState.DialogAnswer = answer::SameGame;
    accept();
  });
}

void FrmCongrats::cmdDifferentGame_Click() {
  trapped("frmCongrats.cmdDifferentGame_Click", [&] {
    QApplication::beep();
    app_.appState.DialogAnswer = answer::DifferentGame;
    accept();
  });
}

void FrmCongrats::cmdQuit_Click() {
  trapped("frmCongrats.cmdQuit_Click", [&] {
    app_.appState.DialogAnswer = answer::Quit;
    accept();
  });
}

}  // namespace tp
