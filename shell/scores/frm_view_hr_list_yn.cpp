/*
 * Runs the modal prompt that follows a top-ten result. The constructor makes and wires the
 * controls, Form_Load() fills in the texts from the entry and places the window, and ask() shows
 * it and returns the answer, so a caller goes through them in that order. The two buttons store an
 * answer and close the window. The tick box works apart from that answer: its clicks go straight
 * to the settings and leave the window open.
 */
#include "shell/scores/frm_view_hr_list_yn.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "diagnostics/trap.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "settings/game_settings.h"
#include "settings/stored_list.h"
#include "shell/clickable_label.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

// The main window and the settings are held by reference, so both must outlive the prompt; the
// entry is the prompt's own copy.
FrmViewHRListYN::FrmViewHRListYN(QWidget& mainWindow, GameSettings& settings, std::string nameSpotKind)
    : QDialog(&mainWindow), mainWindow_(mainWindow), settings_(settings), entry_(std::move(nameSpotKind)) {
  setWindowTitle(tr("Way to go !!!"));
  setDialogLook(*this);
  setFixedSize(tw(4095), tw(2400));
  fillWithWindowBlue(*this);

  lblWayToGo = new QLabel(this);
  lblWayToGo->setGeometry(twRect(120, 120, 3015, 375));
  lblWayToGo->setFont(verdana(12, true));
  lblMessage = new QLabel(this);
  lblMessage->setGeometry(twRect(120, 480, 3735, 975));
  lblMessage->setFont(verdana(9));
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Both carry the player's name as typed.
  lblWayToGo->setTextFormat(Qt::PlainText);
  lblMessage->setTextFormat(Qt::PlainText);

  cmdYes = new PipButton(tr("Yes"), this);
  cmdYes->setGeometry(twRect(960, 1560, 975, 375));
  cmdNo = new PipButton(tr("No"), this);
  cmdNo->setGeometry(twRect(2160, 1560, 975, 375));
  for (PipButton* button : {cmdYes, cmdNo}) button->setFont(verdana(8.25, true));
  connect(cmdYes, &QAbstractButton::clicked, this, [this] { cmdYes_Click(); });
  connect(cmdNo, &QAbstractButton::clicked, this, [this] { cmdNo_Click(); });

  lblCheck = makeTickBox(this, twRect(120, 2070, 195, 195));
  lblDontAsk = new ClickableLabel(tr("Don't ask me this again today."), this);
  lblDontAsk->setGeometry(twRect(405, 2055, 3015, 255));
  lblDontAsk->setFont(verdana(9));
  for (QLabel* label : std::initializer_list<QLabel*>{lblWayToGo, lblMessage, lblDontAsk}) {
    setTextColour(label, colour::kYellow);
  }
  lblDontAsk->setCursor(Qt::PointingHandCursor);
  lblCheck->setCaption(lblDontAsk);
  setObjectNames({{lblWayToGo, "lblWayToGo"},
                  {lblMessage, "lblMessage"},
                  {cmdYes, "cmdYes"},
                  {cmdNo, "cmdNo"},
                  {lblCheck, "lblCheck"},
                  {lblDontAsk, "lblDontAsk"}});
  connect(lblCheck, &ClickableLabel::clicked, this, [this] { lblCheck_Click(); });
  connect(lblDontAsk, &ClickableLabel::clicked, this, [this] { lblDontAsk_Click(); });
  // A longer language widens the prompt rather than cutting a caption; the greeting spans it.
  lblWayToGo->setGeometry(twRect(120, 120, 3855, 375));
  stretchToTexts(*this);
}

void FrmViewHRListYN::Form_Load() {
  trapped("frmViewHRListYN.Form_Load", [&] {
    setWindowIcon(mainWindow_.windowIcon());
    cmdYes->setBackColour(colour::kWayToGoButtons);
    cmdNo->setBackColour(colour::kWayToGoButtons);
    // name¤place¤kind
    const std::vector<std::string> fields = splitList(entry_);
    // Checked before the indexing below, because a vector's [] does no range check. Fields after
    // the third are ignored.
    if (fields.size() < 3) tp::raise(err::SubscriptOutOfRange);
    const std::string& name = fields[0];
    const std::string& place = fields[1];
    const std::string& kind = fields[2];
    lblWayToGo->setText(tr("Great Job, %1!!!").arg(qs(name)));
    // Only "turn" is compared; whatever else the kind holds selects the margins list.
    const QString list = kind == "turn" ? tr("Highest Single Turn Score") : tr("Biggest Whoopin'");
    // Both values go in with one arg() call, so a percent marker inside the first is not taken for
    // the second. Place 3 with kind "turn" reads: number 3 on the "Highest Single Turn Score" top
    // ten.
    lblMessage->setText(
        tr("You just made number %1 on the \"%2\" top ten!  Would you like to view the high rollers list now?")
            .arg(qs(place), list));
    // A long name is set smaller; a longer message takes more lines and the prompt grows down.
    shrinkToFit(*lblWayToGo, pt(8.25));
    growDownToText(*lblMessage);
    // Placed only after the message has grown the window, since the centring uses the final size.
    // An 800 by 600 owner at (100, 100) has its centre at (499, 399); a 273 by 160 prompt has its
    // own at (136, 79), so it moves to (363, 320).
    const QRect owner = mainWindow_.geometry();
    move(owner.center() - rect().center());
    AdjustButtonColours(this);
  });
}

void FrmViewHRListYN::cmdYes_Click() {
  trapped("frmViewHRListYN.cmdYes_Click", [&] {
    answer_ = Answer::Yes;
    accept();
  });
}

void FrmViewHRListYN::cmdNo_Click() {
  trapped("frmViewHRListYN.cmdNo_Click", [&] {
    answer_ = Answer::No;
    // No closes with accept() as well: ask() ignores the dialog's result code and reads answer_
    // alone.
    accept();
  });
}

// The tick is written at once, whatever button then closes the prompt.
void FrmViewHRListYN::lblCheck_Click() {
  trapped("frmViewHRListYN.lblCheck_Click", [&] {
    QApplication::beep();
    if (isTicked(lblCheck)) {
      setTicked(lblCheck, false);
      // Unticking empties the setting; a day stored before the prompt opened is not brought back.
      settings_.setNoHS(std::nullopt);
    } else {
      setTicked(lblCheck, true);
      // The day's number is stored rather than a plain flag, so a later look at the setting can
      // tell which day the choice was made for.
      settings_.setNoHS(todayDayNumber());
    }
  });
}

void FrmViewHRListYN::lblDontAsk_Click() {
  trapped("frmViewHRListYN.lblDontAsk_Click", [&] { lblCheck_Click(); });
}

FrmViewHRListYN::Answer FrmViewHRListYN::ask() {
  // Closing the window without a button leaves answer_ untouched, so it starts at No here;
  // otherwise a second showing could return the Yes of the first.
  answer_ = Answer::No;
  exec();
  return answer_;
}

}  // namespace tp
