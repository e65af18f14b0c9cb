// The main window: its controls as laid out in twips, and its loading.

#include "shell/frm_main.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <initializer_list>
#include <utility>

#include "assets/art.h"
#include "diagnostics/trap.h"
#include "pipcore/scorepad_window.h"
#include "platform/paths.h"
#include "settings/file_names.h"
#include "settings/setting_keys.h"
#include "shell/app.h"
#include "shell/clickable_label.h"
#include "shell/coach_panel.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/game_area.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "shell/qt_colour.h"
#include "shell/screen_fit.h"
#include "shell/screen_reader.h"
#include "shell/theme.h"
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

FrmMain::FrmMain(App& app) : QWidget(nullptr), app_(app) {
  setWindowTitle("Tumblepip ");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(tw(kGameAreaWidth), tw(kGameAreaHeight));
  buildControls();
  // The game area covers the window: its first paint is the window's.
  picGameTray->installEventFilter(this);
  buildMenus();
  nameControls();
  describeMainWindow(*this);
  connectControls();
}

FrmMain::~FrmMain() = default;

bool FrmMain::eventFilter(QObject* watched, QEvent* e) {
  if (watched == picGameTray && e->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    picGameTray->removeEventFilter(this);
    // Queued, so it runs once this paint has been flushed to the screen. The
    // icon too: every size of it would be decoded for the window system. The
    // menus' hand is seen only under the pointer: it is decoded here as well.
    QTimer::singleShot(0, this, [this] {
      ensureDiceSet();
      ensureBoardArt();
      setWindowIcon(programIcon());
      const QCursor hand = handCursor();
      for (ClickableLabel* menu : {lblMnuGame, lblMnuHelp}) menu->setCursor(hand);
      if (afterFirstPaint) afterFirstPaint();
    });
  }
  return QWidget::eventFilter(watched, e);
}

void FrmMain::buildControls() {
  picGameTray = new GameArea(this, PictureCache(QString::fromStdString(app_.appState.TempPath)));
  picGameTray->setGeometry(0, 0, tw(kGameAreaWidth), tw(kGameAreaHeight));

  // The faces of the first screen.
  const QFont menuFont = verdana(8.25, true);
  const QFont big = verdana(15.75);
  const QFont statusFont = verdana(kStatusPoints);
  const QFont labelFont = verdana(kLabelPoints, true);
  const QFont small = verdana(9.75, true);
  prepareFaces({menuFont, big, statusFont, labelFont, small});

  lblMnuGame = new ClickableLabel(tr("Game"), picGameTray);
  lblMnuGame->setGeometry(twRect(120, 60, 585, 255));
  lblMnuHelp = new ClickableLabel(tr("Help"), picGameTray);
  lblMnuHelp->setGeometry(twRect(1080, 60, 465, 255));
  for (ClickableLabel* menu : {lblMnuGame, lblMnuHelp}) {
    menu->setFont(menuFont);
    menu->setAttribute(Qt::WA_TranslucentBackground);
  }

  // Hidden on the first screen: ensureBoardArt gives them their art.
  for (int i = 0; i < 6; ++i) {
    auto* marker = new QLabel(picGameTray);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->hide();
    picMarker[static_cast<size_t>(i)] = marker;
  }

  picTray1 = new DiceTray(0, DiceClip_, picGameTray);
  picTray1->setGeometry(twRect(195, 435, 5470, 945));
  picTray2 = new DiceTray(10, DiceClip_, picGameTray);
  picTray2->setGeometry(twRect(195, 1380, 5470, 945));
  pctDivider = new QLabel(picTray2);
  pctDivider->setGeometry(twRect(0, 37, 75, 870));
  pctDivider->setAttribute(Qt::WA_TransparentForMouseEvents);
  pctDivider->hide();

  cmdRoll = makeButton(picGameTray, tr("Roll Dice"), twRect(420, 2760, 2295, 1425), big);
  cmdPassDice = makeButton(picGameTray, tr("Pass Dice"), twRect(3150, 2760, 2295, 1425), big);
  ARCmdNewGame = makeButton(picGameTray, tr("New Game"), twRect(1590, 3120, 2655, 1455), big);
  cmdRoll->hide();
  cmdPassDice->hide();

  // The whole width of the board, less a margin: the longest lines need it.
  lblStatus =
      makeLabel(picGameTray, "", twRect(60, statusTopTwips_, 5775, 495), statusFont, Qt::AlignHCenter | Qt::AlignTop);
  lblLastRoll = makeLabel(picGameTray, "", twRect(120, 5160, 5655, 375), labelFont, Qt::AlignHCenter | Qt::AlignTop);
  lblLastRoll->hide();
  Label1 = makeLabel(picGameTray, tr("Current Player:"), twRect(240, 5640, 2655, 375), labelFont,
                     Qt::AlignRight | Qt::AlignTop);
  // To the board's right margin: a name may have 14 characters.
  lblPlayer = makeLabel(picGameTray, "", twRect(3120, 5640, 2655, 375), labelFont);
  lblTurnScoreLabel = makeLabel(picGameTray, tr("Score This Turn:"), twRect(120, 6000, 2775, 375), labelFont,
                                Qt::AlignRight | Qt::AlignTop);
  lblTurnScore = makeLabel(picGameTray, "", twRect(3120, 6000, 975, 375), labelFont);

  // The options panel's sample of the dice set, over the kept row.
  picSampleDice = new QWidget(picGameTray);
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

  cmdOptions = makeButton(picGameTray, tr("Options"), twRect(240, 6795, 1575, 615), small);
  cmdHighRollers = makeButton(picGameTray, tr("High Rollers"), twRect(2145, 6795, 1575, 615), small);
  cmdExit = makeButton(picGameTray, tr("Exit"), twRect(4050, 6795, 1575, 615), small);
  // The board's keys are the game's: a click on a button leaves the keyboard
  // with the board, so the window it opens gives it back there. Tab still
  // reaches every button.
  for (PipButton* button : {cmdRoll, cmdPassDice, ARCmdNewGame, cmdOptions, cmdHighRollers, cmdExit})
    button->setFocusPolicy(Qt::TabFocus);

  // The coach panel is made when first shown: it is not on the first screen.
}

void FrmMain::nameControls() {
  const std::pair<QObject*, const char*> named[] = {{picGameTray, "picGameTray"},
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
                                                    {mnuGame, "mnuGame"},
                                                    {mnuHelpMe, "mnuHelpMe"},
                                                    {mnuNewGame, "mnuNewGame"},
                                                    {mnuOptions, "mnuOptions"},
                                                    {mnuCoach, "mnuCoach"},
                                                    {mnuExit, "mnuExit"},
                                                    {mnuHowToPlay, "mnuHowToPlay"},
                                                    {mnuGoHelp, "mnuGoHelp"},
                                                    {mnuShowWelcome, "mnuShowWelcome"},
                                                    {mnuCheckUpdates, "mnuCheckUpdates"},
                                                    {mnuAbout, "mnuAbout"},
                                                    {picSampleDice, "picSampleDice"},
                                                    {lblSampleDice, "lblSampleDice"}};
  for (const auto& [control, name] : named) control->setObjectName(name);
  for (size_t i = 0; i < picMarker.size(); ++i) picMarker[i]->setObjectName(QString("picMarker%1").arg(i));
}

void FrmMain::buildMenus() {
  mnuGame = new QMenu(this);
  mnuNewGame = mnuGame->addAction(tr("&New Game  (F2)"));
  mnuOptions = mnuGame->addAction(tr("&Options..."));
  mnuCoach = mnuGame->addAction(tr("&Coach  (H)"));
  mnuCoach->setCheckable(true);
  mnuGame->addSeparator();
  mnuExit = mnuGame->addAction(tr("&Exit"));

  mnuHelpMe = new QMenu(this);
  mnuHowToPlay = mnuHelpMe->addAction(tr("How to Play..."));
  mnuGoHelp = mnuHelpMe->addAction(tr("&Show Tumblepip Help..."));
  mnuShowWelcome = mnuHelpMe->addAction(tr("Show Welcome Window"));
  mnuHelpMe->addSeparator();
  mnuCheckUpdates = mnuHelpMe->addAction(tr("Check for Updates"));
  mnuAbout = mnuHelpMe->addAction(tr("About Tumblepip..."));
}

void FrmMain::connectControls() {
  // The person's game input goes through one door, which drops what arrives while a move runs.
  connect(cmdRoll, &QAbstractButton::clicked, this, [this] { personInput().roll(); });
  connect(cmdPassDice, &QAbstractButton::clicked, this, [this] { personInput().pass(); });
  connect(ARCmdNewGame, &QAbstractButton::clicked, this, [this] { app_.flow->ARCmdNewGame_Click(); });
  connect(cmdHighRollers, &QAbstractButton::clicked, this, [this] { cmdHighRollers_Click(); });
  connect(cmdExit, &QAbstractButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdOptions, &QAbstractButton::clicked, this, [this] {
    if (openOptions) openOptions();
  });
  connect(mnuOptions, &QAction::triggered, this, [this] {
    trapped("frmMain.mnuOptions_Click", [&] {
      if (openOptions) openOptions();
    });
  });
  connect(lblMnuGame, &ClickableLabel::clicked, this, [this] { lblMnuGame_Click(); });
  connect(lblMnuHelp, &ClickableLabel::clicked, this, [this] { lblMnuHelp_Click(); });
  connect(mnuNewGame, &QAction::triggered, this, [this] { app_.flow->mnuNewGame_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuCoach, &QAction::triggered, this, [this] { mnuCoach_Click(); });
  connect(mnuCheckUpdates, &QAction::triggered, this, [this] { mnuCheckUpdates_Click(); });
  connect(mnuHowToPlay, &QAction::triggered, this, [this] { mnuHowToPlay_Click(); });
  connect(mnuGoHelp, &QAction::triggered, this, [this] { mnuGoHelp_Click(); });
  connect(mnuShowWelcome, &QAction::triggered, this, [this] { mnuShowWelcome_Click(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
  for (DiceTray* tray : {picTray1, picTray2}) {
    for (int i = 0; i < 6; ++i) {
      connect(tray->die(i), &DieView::released, this, [this](int index, int button, int shift, float x, float y) {
        personInput().clickDie(static_cast<int16_t>(index), static_cast<int16_t>(button), static_cast<int16_t>(shift),
                               x, y);
      });
    }
  }
  for (int row : {0, 1}) {
    connect(row == 0 ? picTray1 : picTray2, &DiceTray::released, this,
            [this, row](int button, int shift, float x, float y) {
              personInput().clickTray(row, static_cast<int16_t>(button), static_cast<int16_t>(shift), x, y);
            });
  }
}

PersonInput FrmMain::personInput() const { return PersonInput(*app_.game); }

void FrmMain::loadSavedDiceSet() {
  const QString file = QString::fromStdString(app_.settings->DiceSet());
  if (DiceClip_.load(file)) return;
  // The shipped set stands in for a dice set the user's folder no longer holds.
  const QString shipped = QString::fromStdString(shippedDataFolder()) + "/Dice/Red.bmp";
  if (!DiceClip_.load(shipped)) tp::raise(err::FileNotFound, "File not found: " + file.toStdString());
}

void FrmMain::ensureBoardArt() {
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

void FrmMain::ensureDiceSet() {
  if (!diceSetPending_) return;
  diceSetPending_ = false;
  // Its errors are the start's, as when it was read there.
  trapped("frmMain.Form_Load", [&] { loadSavedDiceSet(); });
}

void FrmMain::Form_Load() {
  trapped("frmMain.Form_Load", [&] {
    app_.appState.FirstActivate = true;
    // A saved background that no longer loads shows no picture rather than
    // stopping the game from ever starting again.
    const std::string& background = app_.settings->Background();
    if (background != keys::kNoBackground) showBackground(background);
    diceSetPending_ = true;
    ResetForeColors(fromVbColour(app_.settings->TextColour()));
    setCoachShown(app_.settings->ShowCoach());

    // Centred on the screen, and moved left if the scorepad would not fit beside it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
      keepOnScreen();
    }
    setWindowTitle("Tumblepip ");
    app_.game->sts(" ");
    for (QLabel* marker : picMarker) marker->hide();
    pctDivider->hide();
    cmdPassDice->setEnabled(false);
    cmdRoll->setEnabled(false);

    colourTrays(feltOf(GetOnlyFileName(app_.settings->DiceSet())));
    app_.highScores->PopulateHSListBoxes();
    AdjustButtonColours(this);
    // The keyboard starts with the board (F2 starts a game), not with a button.
    setFocus();
  });
}

void FrmMain::ResetForeColors(std::optional<QColor> DefaultColor) {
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

void FrmMain::keepOnScreen() {
  const QRect frame = frameOnScreen(*this);
  const QPoint at = placeInside(frame, screenArea(*this), kScorepadGap + kScorepadWidth);
  if (at != frame.topLeft()) move(at);
  app_.scorepad.followOwner();
}

}  // namespace tp
