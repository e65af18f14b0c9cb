// The board's controls as laid out in twips, what it shows between games, and
// its first screen.

#include "shell/board_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <initializer_list>
#include <utility>

#include "assets/art.h"
#include "diagnostics/trap.h"
#include "platform/paths.h"
#include "settings/game_settings.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/screen_reader.h"
#include "shell/text_room.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {

constexpr int kGameAreaWidth = 5895;
constexpr int kGameAreaHeight = 7695;
// A marker stands over the right part of its die in the rolling row.
constexpr int kMarkerRightOfDie = 543;
constexpr int kMarkerTop = 325;

QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(align);
  label->setTextFormat(Qt::PlainText);  // player names show as typed
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

PipButton* makeButton(QWidget* parent, const QString& caption, QRect geometry, const QFont& font) {
  auto* button = new PipButton(caption, parent);
  button->setGeometry(geometry);
  button->setFont(font);
  return button;
}

// Each face's font engine, made before the first widget with text: that
// widget starts the screen reader bridge, which waits for the session bus
// (still connecting on a thread of its own at start-up), and the engines, a
// fontconfig search each, are made in that wait instead of in the first
// paint. The first screen would make them anyway.
void prepareFaces(std::initializer_list<QFont> faces) {
  for (const QFont& face : faces) (void)QFontMetrics(face).horizontalAdvance(QStringLiteral("Tumblepip"));
}

}  // namespace

BoardView::BoardView(PictureCache cache, const GameSettings& settings)
    : GameArea(nullptr, std::move(cache)), settings_(settings) {
  buildControls();
  nameControls();
  describeBoard(*this);
  connectControls();
}

BoardView::~BoardView() = default;

// The game area covers the window: its first paint is the window's. What
// follows it is queued, so it runs once this paint has been flushed to the
// screen. The menus' hand is seen only under the pointer: it is decoded then too.
void BoardView::paintEvent(QPaintEvent* event) {
  GameArea::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  QTimer::singleShot(0, this, [this] {
    ensureDiceSet();
    ensureBoardArt();
    const QCursor hand = handCursor();
    for (ClickableLabel* menu : {lblMnuGame, lblMnuHelp}) menu->setCursor(hand);
    emit firstPainted();
  });
}

void BoardView::buildControls() {
  setGeometry(0, 0, tw(kGameAreaWidth), tw(kGameAreaHeight));

  // The faces of the first screen.
  const QFont menuFont = verdana(8.25, true);
  const QFont big = verdana(15.75);
  const QFont statusFont = verdana(kStatusPoints);
  const QFont labelFont = verdana(kLabelPoints, true);
  const QFont small = verdana(9.75, true);
  prepareFaces({menuFont, big, statusFont, labelFont, small});

  lblMnuGame = new ClickableLabel(tr("Game"), this);
  lblMnuGame->setGeometry(twRect(120, 60, 585, 255));
  lblMnuHelp = new ClickableLabel(tr("Help"), this);
  lblMnuHelp->setGeometry(twRect(1080, 60, 465, 255));
  for (ClickableLabel* menu : {lblMnuGame, lblMnuHelp}) {
    // Buttons for Tab, Space and a screen reader; the board keeps the keys after a click.
    menu->makeControl(ClickableLabel::Kind::Button, Qt::TabFocus);
    menu->setFont(menuFont);
    menu->setAttribute(Qt::WA_TranslucentBackground);
  }

  // Hidden on the first screen: ensureBoardArt gives them their art.
  for (int i = 0; i < 6; ++i) {
    auto* marker = new QLabel(this);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->hide();
    picMarker[static_cast<size_t>(i)] = marker;
  }

  picTray1 = new DiceTray(0, diceClip_, this);
  picTray1->setGeometry(twRect(195, 435, 5470, 945));
  picTray2 = new DiceTray(10, diceClip_, this);
  picTray2->setGeometry(twRect(195, 1380, 5470, 945));
  pctDivider = new QLabel(picTray2);
  pctDivider->setGeometry(twRect(0, 37, 75, 870));
  pctDivider->setAttribute(Qt::WA_TransparentForMouseEvents);
  pctDivider->hide();

  cmdRoll = makeButton(this, tr("Roll Dice"), twRect(420, 2760, 2295, 1425), big);
  cmdPassDice = makeButton(this, tr("Pass Dice"), twRect(3150, 2760, 2295, 1425), big);
  ARCmdNewGame = makeButton(this, tr("New Game"), twRect(1590, 3120, 2655, 1455), big);
  cmdRoll->hide();
  cmdPassDice->hide();

  // The whole width of the board, less a margin: the longest lines need it.
  lblStatus = makeLabel(this, "", twRect(60, statusTopTwips_, 5775, 495), statusFont, Qt::AlignHCenter | Qt::AlignTop);
  lblLastRoll = makeLabel(this, "", twRect(120, 5160, 5655, 375), labelFont, Qt::AlignHCenter | Qt::AlignTop);
  lblLastRoll->hide();
  Label1 =
      makeLabel(this, tr("Current Player:"), twRect(240, 5640, 2655, 375), labelFont, Qt::AlignRight | Qt::AlignTop);
  // To the board's right margin: a name may have 14 characters.
  lblPlayer = makeLabel(this, "", twRect(3120, 5640, 2655, 375), labelFont);
  lblTurnScoreLabel =
      makeLabel(this, tr("Score This Turn:"), twRect(120, 6000, 2775, 375), labelFont, Qt::AlignRight | Qt::AlignTop);
  lblTurnScore = makeLabel(this, "", twRect(3120, 6000, 975, 375), labelFont);

  // The options panel's sample of the dice set, over the kept row.
  picSampleDice = new QWidget(this);
  picSampleDice->setGeometry(twRect(195, 1410, 5470, 945));
  picSampleDice->setAutoFillBackground(true);
  lblSampleDice = new QLabel(tr("(Sample Dice)"), picSampleDice);
  lblSampleDice->setGeometry(twRect(1695, 240, 2025, 360));
  lblSampleDice->setFont(labelFont);
  lblSampleDice->setAlignment(Qt::AlignCenter);
  lblSampleDice->setFrameShape(QFrame::Box);
  QPalette samplePalette = lblSampleDice->palette();
  samplePalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  samplePalette.setColor(QPalette::WindowText, colour::kNavy);
  lblSampleDice->setPalette(samplePalette);
  lblSampleDice->setAutoFillBackground(true);
  picSampleDice->hide();
  // Longer captions grow away from their neighbours: the captions before the name and the turn
  // score to the left (where the board's margin stops them, their shared edge moves right, into
  // the room the values leave), the menus to the right, the sample's caption about its centre.
  const int margin = tw(60);
  int split = 0;
  for (QLabel* caption : {Label1, lblTurnScoreLabel})
    split = std::max(split, margin + textWidth(*caption) - caption->geometry().right() - 1);
  for (QLabel* caption : {Label1, lblTurnScoreLabel}) {
    caption->setGeometry(caption->geometry().adjusted(0, 0, split, 0));
    widenToText(*caption, Qt::AlignRight, QRect(margin, caption->y(), caption->geometry().right() - margin + 1, 1));
  }
  for (QLabel* value : {lblPlayer, lblTurnScore}) value->setGeometry(value->geometry().adjusted(split, 0, 0, 0));
  widenToText(*lblSampleDice, Qt::AlignCenter, picSampleDice->rect().adjusted(margin, 0, -margin, 0));
  widenToText(*lblMnuGame, Qt::AlignLeft, QRect(lblMnuGame->x(), 0, lblMnuHelp->x() - margin - lblMnuGame->x(), 1));
  widenToText(*lblMnuHelp, Qt::AlignLeft, QRect(lblMnuHelp->x(), 0, tw(5835) - lblMnuHelp->x(), 1));

  cmdOptions = makeButton(this, tr("Options"), twRect(240, 6795, 1575, 615), small);
  cmdHighRollers = makeButton(this, tr("High Rollers"), twRect(2145, 6795, 1575, 615), small);
  cmdExit = makeButton(this, tr("Exit"), twRect(4050, 6795, 1575, 615), small);
  // The board's keys are the game's: a click on a button leaves the keyboard
  // with the board, so the window it opens gives it back there. Tab still
  // reaches every button.
  for (PipButton* button : {cmdRoll, cmdPassDice, ARCmdNewGame, cmdOptions, cmdHighRollers, cmdExit})
    button->setFocusPolicy(Qt::TabFocus);
}

void BoardView::nameControls() {
  setObjectNames({{this, "picGameTray"},
                  {picTray1, "picTray1"},
                  {picTray2, "picTray2"},
                  {pctDivider, "pctDivider"},
                  {lblMnuGame, "lblMnuGame"},
                  {lblMnuHelp, "lblMnuHelp"},
                  {cmdRoll, "cmdRoll"},
                  {cmdPassDice, "cmdPassDice"},
                  {ARCmdNewGame, "ARCmdNewGame"},
                  {lblStatus, "lblStatus"},
                  {lblLastRoll, "lblLastRoll"},
                  {Label1, "Label1"},
                  {lblPlayer, "lblPlayer"},
                  {lblTurnScoreLabel, "lblTurnScoreLabel"},
                  {lblTurnScore, "lblTurnScore"},
                  {cmdOptions, "cmdOptions"},
                  {cmdHighRollers, "cmdHighRollers"},
                  {cmdExit, "cmdExit"},
                  {picSampleDice, "picSampleDice"},
                  {lblSampleDice, "lblSampleDice"}});
  for (size_t i = 0; i < picMarker.size(); ++i) picMarker[i]->setObjectName(QString("picMarker%1").arg(i));
}

void BoardView::connectControls() {
  connect(cmdRoll, &QAbstractButton::clicked, this, &BoardView::rollClicked);
  connect(cmdPassDice, &QAbstractButton::clicked, this, &BoardView::passClicked);
  connect(ARCmdNewGame, &QAbstractButton::clicked, this, &BoardView::newGameClicked);
  connect(cmdOptions, &QAbstractButton::clicked, this, &BoardView::optionsClicked);
  connect(cmdHighRollers, &QAbstractButton::clicked, this, &BoardView::highRollersClicked);
  connect(cmdExit, &QAbstractButton::clicked, this, &BoardView::exitClicked);
  connect(lblMnuGame, &ClickableLabel::clicked, this, &BoardView::gameMenuClicked);
  connect(lblMnuHelp, &ClickableLabel::clicked, this, &BoardView::helpMenuClicked);
  for (DiceTray* tray : {picTray1, picTray2}) {
    for (int i = 0; i < 6; ++i) connect(tray->die(i), &DieView::released, this, &BoardView::dieReleased);
  }
  for (int row : {0, 1}) {
    connect(row == 0 ? picTray1 : picTray2, &DiceTray::released, this,
            [this, row](int button, int shift, float x, float y) { emit trayReleased(row, button, shift, x, y); });
  }
}

void BoardView::loadSavedDiceSet() {
  const QString file = QString::fromStdString(settings_.DiceSet());
  if (diceClip_.load(file)) return;
  // The shipped set stands in for a dice set the user's folder no longer holds.
  const QString shipped = QString::fromStdString(shippedDataFolder()) + "/Dice/Red.bmp";
  if (!diceClip_.load(shipped)) tp::raise(err::FileNotFound, "File not found: " + file.toStdString());
}

void BoardView::loadSavedDiceSetLater() { diceSetPending_ = true; }

void BoardView::ensureBoardArt() {
  if (boardArtSet_) return;
  boardArtSet_ = true;
  const QPixmap marker = artPixmap("marker");
  // The picture's own size, in twips, so the layout's scale applies to it as to the rest.
  const QSize markerTwips = (marker.deviceIndependentSize() * 15).toSize();
  for (size_t i = 0; i < picMarker.size(); ++i) {
    picMarker[i]->setPixmap(marker);
    picMarker[i]->setScaledContents(true);
    picMarker[i]->setGeometry(
        twRect(kDieLeftTwips[i] + kMarkerRightOfDie, kMarkerTop, markerTwips.width(), markerTwips.height()));
  }
  pctDivider->setPixmap(artPixmap("divider"));
  pctDivider->setScaledContents(true);
}

void BoardView::ensureDiceSet() {
  if (!diceSetPending_) return;
  diceSetPending_ = false;
  // Its errors are the start's, as when it was read there.
  trapped("frmMain.Form_Load", [&] { loadSavedDiceSet(); });
}

void BoardView::ResetForeColors(std::optional<QColor> DefaultColor) {
  trapped("frmMain.ResetForeColors(DefaultColor)", [&] {
    if (DefaultColor) {
      for (QLabel* label : {lblStatus, lblLastRoll, Label1, lblPlayer, lblTurnScoreLabel, lblTurnScore}) {
        setTextColour(label, *DefaultColor);
      }
    }
    setTextColour(lblMnuGame, colour::kYellow);
    setTextColour(lblMnuHelp, colour::kYellow);
  });
}

bool BoardView::windowControlsEnabled() const { return lblMnuGame->isEnabled(); }

QPoint BoardView::belowGameLabel() const {
  return mapToGlobal(QPoint(lblMnuGame->x(), lblMnuGame->y() + lblMnuGame->height()));
}

QPoint BoardView::belowHelpLabel() const {
  return mapToGlobal(QPoint(lblMnuHelp->x(), lblMnuHelp->y() + lblMnuHelp->height()));
}

void BoardView::showNoGame() {
  cmdRoll->hide();
  cmdPassDice->hide();
  // Hidden is not disabled: the P key would still pass in the abandoned game.
  // (Roll is disabled when the dialog is cancelled, or set by its Play.)
  cmdPassDice->setEnabled(false);
  ARCmdNewGame->show();
  lblStatus->setText("");
  lblPlayer->setText("");
  lblTurnScore->setText("");
  pctDivider->hide();
  for (int i = 0; i < 6; ++i) {
    clearDie(i);
    clearDie(10 + i);
    picMarker[static_cast<size_t>(i)]->hide();
  }
  picTray1->setEnabled(false);
  picTray2->setEnabled(false);
}

void BoardView::showGameLook() {
  ARCmdNewGame->hide();
  cmdRoll->show();
  cmdPassDice->show();
  picTray1->setEnabled(true);
  picTray2->setEnabled(true);
  for (int p = 0; p < 6; ++p) {
    setMarkerVisible(p, false);
    clearDie(p);
    clearDie(p + 10);
  }
  setLastRollVisible(false);
  // A game abandoned in its last round left the status line raised.
  resetStatusLine();
}

void BoardView::showGameOver() {
  lblPlayer->setText(" ");
  lblLastRoll->hide();
  resetStatusLine();
  takeKeyboard();
}

void BoardView::showNewGameButton() {
  ARCmdNewGame->show();
  cmdRoll->hide();
  cmdPassDice->hide();
}

// The window's own keys are the board's (main_keys.h).
void BoardView::takeKeyboard() {
  window()->activateWindow();
  window()->setFocus();
}

}  // namespace tp
