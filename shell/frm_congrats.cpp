#include "shell/frm_congrats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "assets/art.h"
#include "assets/banner_title.h"
#include "diagnostics/trap.h"
#include "game/services.h"
#include "game/sound_names.h"
#include "platform/pacer.h"
#include "shell/object_names.h"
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
// The picture's width and its ribbon, in the picture's own logical pixels.
constexpr qreal kPictureWidth = 393;
constexpr QRectF kRibbon(98, 16, 197, 40);
}  // namespace

FrmCongrats::FrmCongrats(QWidget& mainWindow, std::string winnerName, Pacer& pacer, SoundEffects& sounds)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      winnerName_(std::move(winnerName)),
      pacer_(pacer),
      sounds_(sounds),
      picture_(artPixmap("congrats")) {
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
  // Below the buttons, small, so the three choices stay what the window is about.
  lblHistoryHint = new QLabel(tr("F4: this game in the History"), this);
  lblHistoryHint->setGeometry(twRect(150, 7425, kWidthTwips - 300, 240));
  lblHistoryHint->setAlignment(Qt::AlignCenter);
  lblHistoryHint->setFont(verdana(7.5));
  setTextColour(lblHistoryHint, colour::kYellow);
  lblHistoryHint->setAttribute(Qt::WA_TranslucentBackground);
  lblHistoryHint->hide();
  setObjectNames({{lblWinner, "lblWinner"},
                  {lblHistoryHint, "lblHistoryHint"},
                  {cmdSameGame, "cmdSameGame"},
                  {cmdDifferentGame, "cmdDifferentGame"},
                  {cmdQuit, "cmdQuit"}});
  connect(cmdSameGame, &QAbstractButton::clicked, this, [this] { cmdSameGame_Click(); });
  connect(cmdDifferentGame, &QAbstractButton::clicked, this, [this] { cmdDifferentGame_Click(); });
  connect(cmdQuit, &QAbstractButton::clicked, this, [this] { cmdQuit_Click(); });
}

void FrmCongrats::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour::kWindowBlue);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(rect(), picture_);
  // The ribbon across the top of the picture carries the word in the player's language.
  const qreal toWindow = width() / kPictureWidth;
  const QRectF ribbon(kRibbon.x() * toWindow, kRibbon.y() * toWindow, kRibbon.width() * toWindow,
                      kRibbon.height() * toWindow);
  if (ribbonText_.isNull() || ribbonText_.devicePixelRatio() != devicePixelRatioF() ||
      ribbonText_.deviceIndependentSize() != ribbon.size().toSize())
    ribbonText_ = art::drawRibbonText(tr("WINNER!", "the word on the ribbon above the trophy"), ribbon.size(),
                                      devicePixelRatioF());
  p.drawImage(ribbon.topLeft(), ribbonText_);
}

void FrmCongrats::Form_Load() {
  trapped("frmCongrats.Form_Load", [&] {
    setWindowIcon(mainWindow_.windowIcon());
    cmdSameGame->setBackColour(colour::kCongratsPlayButtons);
    cmdDifferentGame->setBackColour(colour::kCongratsPlayButtons);
    cmdQuit->setBackColour(colour::kCongratsQuitButton);
    setWindowTitle(tr("Congratulations %1 !!!").arg(qs(winnerName_)));
    AdjustButtonColours(this);
    // Placed now, so showing it never runs the dialog's own placement, which
    // positions the frame and would leave it a title bar's height too high.
    setGeometry(mainWindow_.geometry());
  });
}

void FrmCongrats::showEvent(QShowEvent* event) {
  // Cover the main window exactly: the same inner area, so the same frame over
  // the main window's frame whatever the window manager draws. Set again before
  // the window maps (the main window may have moved since it loaded).
  setGeometry(mainWindow_.geometry());
  QDialog::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) Form_Activate();
  });
}

void FrmCongrats::Form_Activate() {
  trapped("frmCongrats.Form_Activate", [&] {
    // It covers the main window already (showEvent).
    QWidget::repaint();
    lblWinner->setText(QString::fromStdString("* " + winnerName_ + " *"));
    pacer_.pause(500);
    sounds_.playEvent(sound::GameOver);
  });
}

void FrmCongrats::cmdSameGame_Click() {
  trapped("frmCongrats.cmdSameGame_Click", [&] {
    QApplication::beep();
    answer(Answer::SameGame);
  });
}

void FrmCongrats::cmdDifferentGame_Click() {
  trapped("frmCongrats.cmdDifferentGame_Click", [&] {
    QApplication::beep();
    answer(Answer::DifferentGame);
  });
}

void FrmCongrats::cmdQuit_Click() {
  trapped("frmCongrats.cmdQuit_Click", [&] { answer(Answer::Quit); });
}

void FrmCongrats::answer(Answer chosen) {
  answer_ = chosen;
  accept();
}

void FrmCongrats::setHistoryOpener(HistoryOpener opener) {
  history_ = std::move(opener);
  lblHistoryHint->setVisible(static_cast<bool>(history_));
  setAccessibleDescription(history_ ? lblHistoryHint->text() : QString());
}

void FrmCongrats::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier && history_) {
    showHistory();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmCongrats::showHistory() {
  trapped("frmCongrats.showHistory", [&] {
    if (!history_) return;
    if (history_(*this)) {
      answer_.reset();
      QDialog::accept();
    }
  });
}

std::optional<FrmCongrats::Answer> FrmCongrats::ask() {
  answer_.reset();
  exec();
  return answer_;
}

}  // namespace tp
