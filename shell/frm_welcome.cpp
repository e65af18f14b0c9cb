/*
 * Builds a fixed-size welcome window, paints its title by hand and passes its buttons on to the
 * help pages and the web site. Form_Load prepares it for showing: it reads the stored tick and
 * centres the window on the main one. A click on the box or on its caption ends in lblCheck_Click,
 * which stores the new value and notes a removed tick. Closing passes through done(), which runs
 * Form_Unload once, before the window goes away, to explain how to get the window back if the tick
 * was removed.
 */
#include "shell/frm_welcome.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "diagnostics/trap.h"
#include "pipcore/maker_hosts.h"
#include "platform/prompts.h"
#include "settings/game_settings.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/update_prompts.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// Sizes are in twips. The button tops are 540 apart and the buttons 495 high, which leaves gaps of
// 45; the fourth ends at 2955, above the start button at 3210.
constexpr int kWidth = 3375;
constexpr int kHeight = 4305;
constexpr int kButtonTops[4] = {840, 1380, 1920, 2460};

}  // namespace

FrmWelcome::FrmWelcome(QWidget& mainWindow, GameSettings& settings, HelpPages& help, Prompts& prompts,
                       UpdatePrompts& web)
    : QDialog(&mainWindow), mainWindow_(mainWindow), settings_(settings), help_(help), prompts_(prompts), web_(web) {
  setWindowTitle(tr("How to Farkle"));
  setDialogLook(*this);
  // Modal to the game's window only, so that the help it opens can be read and scrolled.
  setWindowModality(Qt::WindowModal);
  setFixedSize(tw(kWidth), tw(kHeight));
  setFont(verdana(8.25));

  Label2 = new QLabel(tr("by Marrowick"), this);
  Label2->setGeometry(twRect(0, 480, 3375, 375));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2->setFont(verdana(9.75));

  cmdLearn = new PipButton(tr("How to Play Tumblepip"), this);
  cmdPoints = new PipButton(tr("Dice Point Values"), this);
  // In a button's text a single ampersand marks the shortcut letter, so a visible one is written
  // twice.
  cmdTips = new PipButton(tr("Farkle Tips && Tricks"), this);
  cmdWebSite = new PipButton(tr("Visit Marrowick's Web Site"), this);
  PipButton* const inOrder[4] = {cmdLearn, cmdPoints, cmdTips, cmdWebSite};
  for (int i = 0; i < 4; ++i) inOrder[i]->setGeometry(twRect(180, kButtonTops[i], 3015, 495));
  cmdExit = new PipButton(tr("Start Playing Farkle!"), this);
  cmdExit->setGeometry(twRect(540, 3210, 2295, 495));
  cmdExit->setFont(verdana(8.25, true));

  lblCheck = makeTickBox(this, twRect(90, 3975, 195, 195));
  lblShowWelcome = new ClickableLabel(tr("Show this welcome window"), this);
  // The width works out as 3375 - 375 - 15 = 2985, so the caption ends 15 twips short of the right
  // edge.
  lblShowWelcome->setGeometry(twRect(375, 3975, kWidth - 375 - 15, 255));
  lblShowWelcome->setCursor(Qt::PointingHandCursor);
  // One check box for the keyboard and a screen reader: the box, named and clicked by its caption.
  lblCheck->setCaption(lblShowWelcome);
  // The cast gives both list entries the same pointer type, without which the loop's list would
  // not compile.
  for (QLabel* label : {Label2, static_cast<QLabel*>(lblShowWelcome)}) setTextColour(label, colour::kYellow);

  setObjectNames({{Label2, "Label2"},
                  {cmdLearn, "cmdLearn"},
                  {cmdPoints, "cmdPoints"},
                  {cmdTips, "cmdTips"},
                  {cmdWebSite, "cmdWebSite"},
                  {cmdExit, "cmdExit"},
                  {lblCheck, "lblCheck"},
                  {lblShowWelcome, "lblShowWelcome"}});
  connect(cmdLearn, &QAbstractButton::clicked, this, [this] { cmdLearn_Click(); });
  connect(cmdPoints, &QAbstractButton::clicked, this, [this] { cmdPoints_Click(); });
  connect(cmdTips, &QAbstractButton::clicked, this, [this] { cmdTips_Click(); });
  connect(cmdWebSite, &QAbstractButton::clicked, this, [this] { cmdWebSite_Click(); });
  connect(cmdExit, &QAbstractButton::clicked, this, [this] { cmdExit_Click(); });
  connect(lblCheck, &ClickableLabel::clicked, this, [this] { lblCheck_Click(); });
  connect(lblShowWelcome, &ClickableLabel::clicked, this, [this] { lblShowWelcome_Click(); });
  // A longer language widens the window rather than cutting a caption.
  stretchToTexts(*this);
}

// The blue of the game's windows, with the game's name above "by Marrowick".
void FrmWelcome::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour::kWindowBlue);
  p.setRenderHint(QPainter::Antialiasing);
  QFont title = verdana(15, true);
  const QFontMetricsF metrics(title);
  const QString name = "Tumblepip";
  // Centred on the current width, which a longer language may have stretched. The baseline is
  // raised by the font's descent, so the tails of the letters end just above Label2, whose top is
  // at 480 twips.
  const QPointF at((width() - metrics.horizontalAdvance(name)) / 2.0, tw(480) - metrics.descent() - 1);
  QPainterPath text;
  text.addText(at, title, name);
  // The outline goes first: the pen is 3 pixels wide and centred on the letters' edges, so the
  // yellow fill covers its inner half and about 1.5 pixels of navy remain around them.
  p.strokePath(text, QPen(colour::kDeepNavy, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(text, colour::kYellow);
}

void FrmWelcome::Form_Load() {
  trapped("frmWelcome.Form_Load", [&] {
    setWindowIcon(mainWindow_.windowIcon());
    unticked_ = false;
    cmdTips->setBackColour(colour::kWelcomeTipsButton);
    cmdExit->setBackColour(colour::kWelcomeStartButton);
    // Only "1" or nothing at all counts as ticked here; a Boolean written by hand does not.
    const std::string flag = settings_.ShowWelcomeMessage();
    setTicked(lblCheck, flag == "1" || flag.empty());
    const QRect owner = mainWindow_.geometry();
    // Lines up the two centres: for a main window of 800 by 600 at (100, 100) and a dialog of 225
    // by 287, that is (499, 399) - (112, 143) = (387, 256).
    move(owner.center() - rect().center());
    AdjustButtonColours(this);
  });
}

void FrmWelcome::lblCheck_Click() {
  trapped("frmWelcome.lblCheck_Click", [&] {
    QApplication::beep();
    if (isTicked(lblCheck)) {
      setTicked(lblCheck, false);
      settings_.setShowWelcomeMessage(false);
      // Not taken back when the tick is set again; Form_Unload checks the stored value as well.
      unticked_ = true;
    } else {
      setTicked(lblCheck, true);
      settings_.setShowWelcomeMessage(true);
    }
  });
}

void FrmWelcome::lblShowWelcome_Click() {
  // The caption shares the box's handler, so both change the tick and the setting in the same way.
  trapped("frmWelcome.lblShowWelcome_Click", [&] { lblCheck_Click(); });
}

void FrmWelcome::openHelp(std::string_view topic) { help_.HtmlHelp(this, topic); }

void FrmWelcome::cmdLearn_Click() {
  trapped("frmWelcome.cmdLearn_Click", [&] { openHelp(help::PlayingFarkle); });
}

void FrmWelcome::cmdPoints_Click() {
  trapped("frmWelcome.cmdPoints_Click", [&] { openHelp(help::DicePointValues); });
}

void FrmWelcome::cmdTips_Click() {
  trapped("frmWelcome.cmdTips_Click", [&] { openHelp(help::StrategyAndHints); });
}

void FrmWelcome::cmdWebSite_Click() {
  trapped("frmWelcome.cmdWebSite_Click", [&] { web_.HyperJump(maker::homePageUrl()); });
}

void FrmWelcome::cmdExit_Click() {
  // close() reaches done() through the dialog's reject(), so the start button gets the same
  // farewell note as Escape.
  trapped("frmWelcome.cmdExit_Click", [&] { close(); });
}

void FrmWelcome::done(int result) {
  if (!unloaded_) {
    // Set before the call, so that a second done() arriving while the message box is open does not
    // run Form_Unload again.
    unloaded_ = true;
    // Runs before the base class hides the dialog, so the note appears while the welcome window is
    // still open.
    Form_Unload();
  }
  QDialog::done(result);
}

void FrmWelcome::Form_Unload() {
  trapped("frmWelcome.Form_Unload(Cancel)", [&] {
    // Both tests are needed. A window opened with the box already empty has unticked_ false and
    // stays silent; a tick removed and then set again leaves unticked_ true but "1" in the
    // settings, and is silent too.
    if (!unticked_ || settings_.ShowWelcomeMessage() != "0") return;
    prompts_.messageBox(tr("This Welcome Window will no longer be displayed when Tumblepip starts up.\r\n"
                           "If you want to view it again, just click on \"Show Welcome Window\" from the main menu.")
                            .toStdString());
  });
}

}  // namespace tp
