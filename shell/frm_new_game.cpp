/*
 * Builds the dialog's controls once in code, then refills the same eight player rows whenever the
 * player count changes. Form_Load resets to one player. Showing the dialog queues Form_Activate,
 * which loads the saved setup unless playAtOnce left contents to keep. Choosing a count runs
 * optNumPlayers_Click, which puts back default names and clears ticks and styles, so code that
 * fills the rows has to choose the count first. Play goes through confirmPlay, which also turns a
 * count of one into two so that the computer opponent is included. After that, setup() reads the
 * rows back into a GameSetup.
 */
#include "shell/frm_new_game.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <iterator>
#include <vector>

#include "diagnostics/trap.h"
#include "platform/pacer.h"
#include "platform/prompts.h"
#include "players/style_names.h"
#include "settings/game_settings.h"
#include "settings/player_names.h"
#include "settings/saved_setup.h"
#include "shell/frame_box.h"
#include "shell/keyboard_focus.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/qt_prompts.h"
#include "shell/qt_text.h"
#include "shell/screen_fit.h"
#include "shell/style_box.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// Row i of the player grid starts at kRowsTop + kRowStep * i, so the eighth row (i = 7) sits at 30
// + 168 = 198 pixels.
constexpr int kRowStep = 24;  // 360 twips
constexpr int kRowsTop = 30;
constexpr int kWidth = 600;
// Entry i stands for i + 1 players. The macro just marks the texts for translation; tr() looks
// them up when the buttons are built. The letters after the ampersands (O, T, h, F, i, S, e, g)
// all differ, so each Alt shortcut picks one count.
constexpr const char* kCountCaptions[8] = {
    QT_TRANSLATE_NOOP("tp::FrmNewGame", "&One"),   QT_TRANSLATE_NOOP("tp::FrmNewGame", "&Two"),
    QT_TRANSLATE_NOOP("tp::FrmNewGame", "T&hree"), QT_TRANSLATE_NOOP("tp::FrmNewGame", "&Four"),
    QT_TRANSLATE_NOOP("tp::FrmNewGame", "F&ive"),  QT_TRANSLATE_NOOP("tp::FrmNewGame", "&Six"),
    QT_TRANSLATE_NOOP("tp::FrmNewGame", "S&even"), QT_TRANSLATE_NOOP("tp::FrmNewGame", "Ei&ght")};
}  // namespace

FrmNewGame::FrmNewGame(QWidget& mainWindow, GameState& state, GameSettings& settings, Prompts& prompts, Pacer& pacer)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      state_(state),
      settings_(settings),
      prompts_(prompts),
      pacer_(pacer) {
  setWindowTitle(tr(" Start New Game - Tumblepip"));
  setDialogLook(*this);
  fillWithWindowBlue(*this);
  // Laid out in pixels, so its type keeps its design size.
  setFont(verdanaAtDesignSize(8.25));
  // Comes after setFont, because the bold and button fonts are copied from the dialog's font, and
  // before nameControls and layOutForRows, which use the pointers it fills.
  buildControls();
  nameControls();
  // A longer language widens the dialog and its columns rather than cutting a caption.
  layOutForRows(1);
  // Measured on the layout made with a factor of 1.0. It has to be kept, because layOutForRows
  // sets the width and the buttons again from their drawn positions at each change of count.
  widthFactor_ = stretchToTexts(*this);
}

FrmNewGame::~FrmNewGame() = default;

void FrmNewGame::buildControls() {
  QFont bold = font();
  bold.setBold(true);

  fraPlayers_ = new FrameBox(tr("Number of Players:"), this);
  fraPlayers_->setGeometry(10, 6, 170, 114);
  for (int i = 0; i < 8; ++i) {
    auto* option = new QRadioButton(tr(kCountCaptions[i]), fraPlayers_);
    // Two columns of four: option 5 ("Six") lands in the right column at x = 90, second line, y =
    // 24 + 21 = 45.
    option->setGeometry(i < 4 ? 12 : 90, 24 + 21 * (i % 4), 76, 20);
    optNumPlayers[static_cast<size_t>(i)] = option;
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of count toggles two buttons, the old one off and the new one on; acting on both
      // would rebuild the rows twice, the first time for the count being left.
      if (on) optNumPlayers_Click(i);
    });
  }
  fraPlayTo_ = new FrameBox(tr("Play to:"), this);
  fraPlayTo_->setGeometry(10, 124, 170, 46);
  optPlayTo[0] = new QRadioButton("&5000", fraPlayTo_);
  optPlayTo[1] = new QRadioButton("&10000", fraPlayTo_);
  fraBreakIn_ = new FrameBox(tr("\"Break In\" Score:"), this);
  fraBreakIn_->setGeometry(10, 174, 170, 46);
  optBreakIn[0] = new QRadioButton("5&00", fraBreakIn_);
  optBreakIn[1] = new QRadioButton("10&00", fraBreakIn_);
  for (auto* group : {fraPlayTo_, fraBreakIn_}) {
    const auto options = group->findChildren<QRadioButton*>();
    // findChildren returns the buttons in the order they were created, so options[0] is the lower
    // score in both frames.
    options[0]->setGeometry(12, 20, 70, 20);
    options[1]->setGeometry(90, 20, 76, 20);
  }
  for (FrameBox* group : {fraPlayers_, fraPlayTo_, fraBreakIn_}) {
    group->setFont(bold);
    setTextColour(group, colour::kYellow);
    for (QRadioButton* option : group->findChildren<QRadioButton*>()) {
      // The options would otherwise inherit the bold type just given to their frame.
      option->setFont(font());
      setTextColour(option, colour::kWhite);
    }
    tabStopsAtChosen(group->findChildren<QRadioButton*>());
  }

  lblName_ = new QLabel(tr("Name"), this);
  lblName_->setGeometry(198, 8, 130, 18);
  lblComputer_ = new QLabel(tr("Computer Player?"), this);
  lblComputer_->setGeometry(334, 8, 120, 18);
  lblComputer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblStyle_ = new QLabel(tr("Computer Style"), this);
  lblStyle_->setGeometry(466, 8, 124, 18);
  for (QLabel* label : {lblName_, lblComputer_, lblStyle_}) {
    label->setFont(bold);
    setTextColour(label, colour::kYellow);
  }

  for (int i = 0; i < 8; ++i) {
    const int y = kRowsTop + kRowStep * i;
    auto* name = new QLineEdit(this);
    name->setGeometry(196, y, 132, 22);
    name->setMaxLength(kMaxNameLength);
    name->setValidator(makeNameValidator(name, kMaxNameLength));
    // Lets eventFilter see the field gain focus, which is how TxtPlayerName_GotFocus gets called.
    name->installEventFilter(this);
    TxtPlayerName[static_cast<size_t>(i)] = name;

    auto* computer = new QCheckBox(this);
    computer->setGeometry(385, y + 3, 18, 18);
    chkComputer[static_cast<size_t>(i)] = computer;
    // toggled also fires when code changes the tick, so loading a setup shows or hides the style
    // list just as a click does.
    connect(computer, &QCheckBox::toggled, this, [this, i] { chkComputer_Click(i); });

    auto* style = new StyleBox(this);
    style->setGeometry(462, y, 128, 22);
    // The entries keep the order of kStyleNames, and list index + 1 is the PlayerStyle number used
    // by setup() and showSetup.
    for (const char* styleText : kStyleNames) style->addItem(QCoreApplication::translate("ComputerStyle", styleText));
    cboStyle[static_cast<size_t>(i)] = style;
    name->setAccessibleName(tr("Name of player %1").arg(i + 1));
    computer->setAccessibleName(tr("Player %1 is a computer").arg(i + 1));
    style->setAccessibleName(tr("Style of player %1").arg(i + 1));
  }

  QFont buttonFont = font();
  buttonFont.setPointSizeF(9.75);
  buttonFont.setBold(true);
  cmdPlay = new PipButton(tr("Play !!!"), this);
  cmdCancel = new PipButton(tr("Cancel"), this);
  cmdSetDefault = new PipButton(tr("Save Game Setup as Default"), this);
  cmdSetDefault->setToolTip(
      tr(" Click here to make Tumblepip always start with this game setup (same players and scoring options.) "));
  for (PipButton* button : {cmdPlay, cmdCancel, cmdSetDefault}) button->setFont(buttonFont);
  QFont playFont = buttonFont;
  playFont.setPointSizeF(12);
  cmdPlay->setFont(playFont);
  connect(cmdPlay, &QAbstractButton::clicked, this, [this] { cmdPlay_Click(); });
  connect(cmdCancel, &QAbstractButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdSetDefault, &QAbstractButton::clicked, this, [this] { cmdSetDefault_Click(); });
}

// Object names count from 0 like the arrays, while the accessible names given in buildControls
// count from 1: row 0 is "TxtPlayerName0" but is read out as player 1.
void FrmNewGame::nameControls() {
  for (size_t i = 0; i < 8; ++i) {
    optNumPlayers[i]->setObjectName(QString("optNumPlayers%1").arg(i));
    TxtPlayerName[i]->setObjectName(QString("TxtPlayerName%1").arg(i));
    chkComputer[i]->setObjectName(QString("chkComputer%1").arg(i));
    cboStyle[i]->setObjectName(QString("cboStyle%1").arg(i));
  }
  for (size_t i = 0; i < 2; ++i) {
    optPlayTo[i]->setObjectName(QString("optPlayTo%1").arg(i));
    optBreakIn[i]->setObjectName(QString("optBreakIn%1").arg(i));
  }
  setObjectNames({{cmdPlay, "cmdPlay"}, {cmdCancel, "cmdCancel"}, {cmdSetDefault, "cmdSetDefault"}});
}

// Height by the rows shown: 3435 twips up to two players, a row more for each further player.
void FrmNewGame::layOutForRows(int k) {
  // k is the index of the chosen option, one less than the player count. Indexes 0 and 1 both give
  // 3495 twips, since a single player also sees the opponent's row; index 7 gives 3435 + 2160 + 60
  // = 5655.
  const int twips = (k <= 1 ? 3435 : 3435 + 360 * (k - 1)) + 60;
  const int height = tw(twips);
  const auto wide = [this](int x) { return static_cast<int>(std::lround(x * widthFactor_)); };
  const auto place = [&](QWidget* button, int left, int top, int width, int tall) {
    // The width is the difference of two rounded edges, not a rounded width. Cancel (396 + 194)
    // and the default button (196 + 394) both end at 590, so their right edges stay flush whatever
    // the factor.
    button->setGeometry(wide(left), top, wide(left + width) - wide(left), tall);
  };
  setFixedSize(wide(kWidth), height);
  place(cmdPlay, 196, height - 86, 190, 44);
  place(cmdCancel, 396, height - 86, 194, 44);
  place(cmdSetDefault, 196, height - 36, 394, 28);
  QWidget::repaint();
}

void FrmNewGame::Form_Load() {
  trapped("frmNewGame.Form_Load", [&] {
    setWindowIcon(mainWindow_.windowIcon());
    state_.NumPlayers = 1;
    for (QLineEdit* name : TxtPlayerName) name->clear();
    optNumPlayers[0]->setChecked(true);
    // Called directly because toggled is silent when the first option is already checked; the rows
    // must be reset in that case too.
    optNumPlayers_Click(0);
    // 500 twips right of and below its centred place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // Centring uses width() and height(), which the call above has just fixed for one player, so
      // it has to follow it.
      const QRect area = screen->geometry();
      // By its inner area, as every placement of this dialog: a frame position
      // (move) would switch Qt to placing the frame from then on.
      setGeometry(QRect(QPoint(area.left() + (area.width() - width()) / 2 + tw(500),
                               area.top() + (area.height() - height()) / 2 + tw(500)),
                        size()));
    }
    AdjustButtonColours(this);
  });
}

void FrmNewGame::showEvent(QShowEvent* event) {
  // The top of the inner area, measured from the main window's, set before the
  // window maps so the window manager puts it there at once. Frame positions,
  // or a move after mapping, shift it by the frame's height every other time.
  QRect place = geometry();
  // Just the top is replaced here; the horizontal position remains the one the dialog already had.
  place.moveTop(mainWindow_.geometry().top() + tw(1550));
  // Inside the screen, frame and all (at twice the scale its 600 pixels nearly fill a 1280 screen).
  const QRect frame = frameOnScreen(*this);
  const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                         frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
  // The rectangle is grown by the frame's margins so that the title bar and borders are fitted
  // inside the screen too. That yields the frame's corner, and adding the left and top margins
  // turns it back into the inner area's corner: with a 30 pixel title bar, a frame top of 70
  // becomes an inner top of 100.
  place.moveTopLeft(placeInside(place.marginsAdded(margins), screenArea(mainWindow_)) +
                    QPoint(margins.left(), margins.top()));
  setGeometry(place);
  QDialog::showEvent(event);
  // Activation runs once the dialog is on screen, inside its own modal loop.
  QTimer::singleShot(0, this, [this] {
    // The dialog may have been closed before the timer fires; loading then would still overwrite
    // the state's target and break-in.
    if (isVisible()) Form_Activate();
  });
}

void FrmNewGame::Form_Activate() {
  trapped("frmNewGame.Form_Activate", [&] {
    const GameState& s = state_;
    // Placed 1550 twips below the main window's top as it showed (showEvent).
    QWidget::repaint();
    // Set by playAtOnce when the all-computer question was answered No. It holds for one showing,
    // so the player can correct the setup in question; the next showing loads the saved one again.
    if (keepContents_) {
      keepContents_ = false;
    } else {
      optPlayTo[s.PlayToScore == 5000 ? 0 : 1]->setChecked(true);
      optBreakIn[s.BreakInScore == 500 ? 0 : 1]->setChecked(true);
      loadSavedSetup();
    }
    cmdPlay->setFocus();
  });
}

// exec() returns Accepted after cmdPlay_Click calls accept(); leaving by reject() gives Cancel.
FrmNewGame::Answer FrmNewGame::ask() { return exec() == QDialog::Accepted ? Answer::Play : Answer::Cancel; }

// The controls are filled even though the dialog stays hidden, because confirmPlay and setup()
// read the ticks, names and styles from them. On Cancel the contents stay in place and
// keepContents_ makes the next showing use them.
FrmNewGame::Answer FrmNewGame::playAtOnce(const std::optional<GameSetup>& again) {
  return trapped("frmNewGame.Form_Activate", [&] {
    if (again)
      showSetup(*again);
    else
      loadSavedSetup();
    cmdPlay->setFocus();
    const bool confirmed = confirmPlay();
    keepContents_ = !confirmed;
    return confirmed ? Answer::Play : Answer::Cancel;
  });
}

void FrmNewGame::showSetup(const GameSetup& setup) {
  const int n = static_cast<int>(setup.players.size());
  // Needs one to eight players, as n - 1 indexes the options. It comes before the rows because a
  // change of count resets them. A one-player game that went through confirmPlay and setup() comes
  // back here with two players, so it selects "Two".
  optNumPlayers[static_cast<size_t>(n - 1)]->setChecked(true);
  for (int i = 0; i < n; ++i) {
    const auto row = static_cast<size_t>(i);
    const PlayerRow& player = setup.players[row];
    TxtPlayerName[row]->setEnabled(true);
    TxtPlayerName[row]->setText(qs(player.PlayerName));
    chkComputer[row]->setEnabled(true);
    chkComputer[row]->setChecked(player.PlayerIsComputer);
    // PlayerStyle counts from 1 and the list from 0, so style 3 selects entry 2. Rows without a
    // tick keep their list as it is, since it is hidden.
    if (player.PlayerIsComputer) cboStyle[row]->setCurrentIndex(player.PlayerStyle - 1);
  }
  optPlayTo[setup.playTo == 10000 ? 1 : 0]->setChecked(true);
  optBreakIn[setup.breakIn == 500 ? 0 : 1]->setChecked(true);
}

void FrmNewGame::loadSavedSetup() {
  GameState& s = state_;
  const SavedSetup saved = settings_.ReadSavedSetup(std::size(kStyleNames));
  s.PlayToScore = saved.playTo;
  s.BreakInScore = saved.breakIn;
  optPlayTo[s.PlayToScore == 10000 ? 1 : 0]->setChecked(true);
  optBreakIn[s.BreakInScore == 500 ? 0 : 1]->setChecked(true);
  const int n = saved.players;
  // Must come before names, ticks and styles: a change of count puts default names in the shown
  // rows, clears all ticks and sets all styles to entry 0, which would wipe what is filled in
  // below.
  optNumPlayers[static_cast<size_t>(n - 1)]->setChecked(true);
  for (int i = 0; i < n; ++i)
    TxtPlayerName[static_cast<size_t>(i)]->setText(qs(shownPlayerName(saved.names[static_cast<size_t>(i)])));
  for (int i = 0; i < n; ++i) chkComputer[static_cast<size_t>(i)]->setChecked(saved.computer[static_cast<size_t>(i)]);
  // Goes through all saved rows, not just the first n: with one player, the opponent in row 1 gets
  // its style here, while its name and tick come from optNumPlayers_Click. Saved styles are list
  // indexes from 0, unlike PlayerStyle, and a row with none saved keeps its entry.
  for (size_t row = 0; row < saved.styles.size(); ++row) {
    if (saved.styles[row]) cboStyle[row]->setCurrentIndex(*saved.styles[row]);
  }
}

// Resets the whole grid for index + 1 players. It runs when a count option is switched on, by the
// player or by code, and directly from Form_Load. Names in rows that become hidden are left as
// they were; their ticks and styles are cleared.
void FrmNewGame::optNumPlayers_Click(int index) {
  trapped(
      "frmNewGame.optNumPlayers_Click(index)",
      [&] {
        const int k = index;
        state_.NumPlayers = static_cast<uint8_t>(k + 1);
        for (int i = 0; i < 8; ++i) {
          const auto row = static_cast<size_t>(i);
          QLineEdit* name = TxtPlayerName[row];
          QCheckBox* computer = chkComputer[row];
          QComboBox* style = cboStyle[row];
          const bool shown = i <= k;
          name->setVisible(shown);
          computer->setVisible(shown);
          style->setVisible(shown);
          computer->setChecked(false);
          style->setCurrentIndex(0);
          if (shown) {
            name->setEnabled(true);
            name->setText(qs(defaultPlayerName(i + 1)));
            computer->setEnabled(true);
            style->setEnabled(false);
          }
        }
        // The opponent's name and tick are locked, but its style can still be chosen. The tick is
        // set by code, so chkComputer_Click runs for row 1 as well.
        if (k == 0) {
          // One player plays against a fixed computer opponent in row 1.
          for (int i = 1; i < 8; ++i) {
            const bool shown = i == 1;
            TxtPlayerName[static_cast<size_t>(i)]->setVisible(shown);
            chkComputer[static_cast<size_t>(i)]->setVisible(shown);
            cboStyle[static_cast<size_t>(i)]->setVisible(shown);
          }
          TxtPlayerName[1]->setText(tr("Computer", "the name of the one player's opponent"));
          chkComputer[1]->setChecked(true);
          TxtPlayerName[1]->setEnabled(false);
          chkComputer[1]->setEnabled(false);
          cboStyle[1]->setEnabled(true);
        }
        for (int i = 0; i < 8; ++i) {
          const auto row = static_cast<size_t>(i);
          // The loop above showed a style list in each shown row; this leaves it just where the
          // computer plays. isHidden() is used because isVisible() is false for all controls while
          // the dialog itself is not on screen, as in Form_Load and playAtOnce.
          cboStyle[row]->setVisible(!chkComputer[row]->isHidden() && chkComputer[row]->isChecked());
        }
        layOutForRows(k);
      },
      index);
}

void FrmNewGame::chkComputer_Click(int index) {
  trapped(
      "frmNewGame.chkComputer_Click(index)",
      [&] {
        QComboBox* style = cboStyle[static_cast<size_t>(index)];
        const bool ticked = chkComputer[static_cast<size_t>(index)]->isChecked();
        // Ticks are also changed by code in rows that are hidden; without the second test a style
        // list could appear beside a hidden row.
        style->setVisible(ticked && !chkComputer[static_cast<size_t>(index)]->isHidden());
        style->setEnabled(ticked);
      },
      index);
}

void FrmNewGame::TxtPlayerName_GotFocus(int index) {
  trapped(
      "frmNewGame.TxtPlayerName_GotFocus(index)",
      [&] {
        QLineEdit* name = TxtPlayerName[static_cast<size_t>(index)];
        // After the focus change settles, or a mouse click would place the cursor instead.
        QTimer::singleShot(0, name, [name] { name->selectAll(); });
      },
      index);
}

// Enter on an option plays, as it would on the button that plays.
void FrmNewGame::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && qobject_cast<QRadioButton*>(focusWidget()) && cmdPlay->isEnabled()) {
    // Shows the button pressed and then emits clicked, so the all-computer question is asked as it
    // is after a mouse click.
    cmdPlay->animateClick();
    return;
  }
  // The base class handles the rest, including Escape, which arrives at reject().
  QDialog::keyPressEvent(event);
}

bool FrmNewGame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int i = 0; i < 8; ++i) {
      if (watched == TxtPlayerName[static_cast<size_t>(i)]) TxtPlayerName_GotFocus(i);
    }
  }
  // Answering true instead would swallow the focus event, and the field would never learn that it
  // has the focus.
  return QDialog::eventFilter(watched, event);
}

// Reads the options rather than the state's NumPlayers, which confirmPlay may have raised from 1
// to 2. A saved one-player default therefore stays one player.
int FrmNewGame::selectedPlayerCount() const {
  for (int i = 0; i < 8; ++i) {
    if (optNumPlayers[static_cast<size_t>(i)]->isChecked()) return i + 1;
  }
  return 1;
}

void FrmNewGame::cmdPlay_Click() {
  // After a No the dialog simply stays open with its contents.
  if (confirmPlay()) accept();
}

bool FrmNewGame::confirmPlay() {
  return trapped("frmNewGame.cmdPlay_Click", [&] {
    GameState& s = state_;
    // One player means a game of two, with the computer in row 1. The raised count stays in the
    // state, and setup() relies on it: with 1 it would return the human's row alone.
    if (s.NumPlayers == 1) s.NumPlayers = 2;
    bool allComputer = true;
    for (int i = 0; i < s.NumPlayers; ++i)
      allComputer = allComputer && chkComputer[static_cast<size_t>(i)]->isChecked();
    // The question appears just when all playing rows are ticked; with one player that takes a
    // tick in row 0, as row 1 is already ticked. Any answer but No counts as consent.
    return !allComputer ||
           prompts_.messageBox(
               tr("All players are set to Computer control, is this really what you want?").toStdString(),
               MsgButtons::YesNo, MsgIcon::None) != MsgResult::No;
  });
}

// Call it after confirmPlay has returned true, so that NumPlayers covers a single player's
// opponent. List entry 2 is returned as style 3.
GameSetup FrmNewGame::setup() const {
  const GameState& s = state_;
  GameSetup setup;
  for (int i = 0; i < s.NumPlayers; ++i) {
    const auto row = static_cast<size_t>(i);
    const int style = cboStyle[row]->currentIndex();
    // A style list that shows no entry leaves the row's style as it was.
    setup.players.push_back({TxtPlayerName[row]->text().toStdString(), chkComputer[row]->isChecked(),
                             style >= 0 ? static_cast<uint8_t>(style + 1) : s.Players[row].PlayerStyle, 0});
  }
  setup.playTo = optPlayTo[0]->isChecked() ? 5000 : 10000;
  setup.breakIn = optBreakIn[0]->isChecked() ? 500 : 1000;
  return setup;
}

void FrmNewGame::cmdCancel_Click() {
  // Names the base class explicitly: the dialog's own reject() calls this method, so a plain
  // reject() would recurse without end.
  trapped("frmNewGame.cmdCancel_Click", [&] { QDialog::reject(); });
}

// The close box and Escape leave the dialog as Cancel does.
void FrmNewGame::reject() { cmdCancel_Click(); }

void FrmNewGame::cmdSetDefault_Click() {
  trapped("frmNewGame.cmdSetDefault_Click", [&] {
    SavedSetup setup;
    setup.players = selectedPlayerCount();
    // Saves hidden rows as well, so the opponent's style in row 1 is kept for a one-player setup.
    // The arrays of controls hold eight rows, so kRows must not exceed that.
    for (int i = 0; i < SavedSetup::kRows; ++i) {
      const auto row = static_cast<size_t>(i);
      setup.names[row] = storedPlayerName(TxtPlayerName[row]->text().toStdString(), i + 1);
      setup.computer[row] = chkComputer[row]->isChecked();
      setup.styles[row] = cboStyle[row]->currentIndex();
    }
    setup.playTo = optPlayTo[0]->isChecked() ? 5000 : 10000;
    setup.breakIn = optBreakIn[0]->isChecked() ? 500 : 1000;
    settings_.WriteSavedSetup(setup);

    // Kept so that the button gets its translated caption back after the two messages.
    const QString caption = cmdSetDefault->text();
    cmdSetDefault->setText(tr("Saving..."));
    pacer_.pause(400);
    cmdSetDefault->setText(tr("Done..."));
    QApplication::beep();
    pacer_.pause(400);
    cmdSetDefault->setText(caption);
  });
}

}  // namespace tp
