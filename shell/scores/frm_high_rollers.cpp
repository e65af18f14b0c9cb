#include "shell/scores/frm_high_rollers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "assets/art.h"
#include "assets/banner_title.h"
#include "diagnostics/trap.h"
#include "platform/prompts.h"
#include "scores/high_scores.h"
#include "shell/clickable_label.h"
#include "shell/object_names.h"
#include "shell/pip_button.h"
#include "shell/text_room.h"
#include "shell/theme.h"
#include "shell/twips.h"
#include "shell/window_look.h"

namespace tp {

namespace {

constexpr int kPanelTop = 2340;  // the borderless group holding the two list panels
constexpr int kListMargin = 4;

// Positions inside the group count from its top edge, in the same units as twRect. A top of 600,
// as for the headings, becomes 2340 + 600 = 2940 in the window.
QRect inPanel(int left, int top, int width, int height) { return twRect(left, kPanelTop + top, width, height); }

// Each row reads left to right, name, dots, score, whatever the name holds:
// the row starts in that direction, and the name is set apart on its own
// (first strong isolate ... pop directional isolate), so that a right-to-left
// name neither turns the row round nor carries the dots and the score along.
QString shownRow(const std::string& entry) {
  const DisplayRow row = displayRow(entry);
  constexpr char16_t kLeftToRightMark = 0x200E;
  constexpr char16_t kFirstStrongIsolate = 0x2068;
  constexpr char16_t kPopDirectionalIsolate = 0x2069;
  return QString(QChar(kLeftToRightMark)) + QChar(kFirstStrongIsolate) + QString::fromStdString(row.name) +
         QChar(kPopDirectionalIsolate) + QString::fromStdString(row.dotsAndScore);
}

// "1. Quill, 1500", as a screen reader says a row.
QString spokenRow(int place, const std::string& entry) {
  const DisplayRow row = displayRow(entry);
  QString score = QString::fromStdString(row.dotsAndScore);
  while (score.startsWith('.')) score.remove(0, 1);
  return FrmHighRollers::tr("%1. %2, %3").arg(place).arg(QString::fromStdString(row.name), score);
}

}  // namespace

FrmHighRollers::FrmHighRollers(QWidget& mainWindow, HighScores& scores, Prompts& prompts)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      scores_(scores),
      prompts_(prompts),
      dice_(artPixmap("highrollers_dice")) {
  setWindowTitle(tr("Tumblepip - High Rollers"));
  setDialogLook(*this);
  setFixedSize(tw(5835), tw(7665));

  const QFont heading = comicSans(12);
  lblHSTS = new QLabel(this);
  lblHSTS->setGeometry(inPanel(90, 600, 2775, 735));
  lblBMoV = new QLabel(this);
  lblBMoV->setGeometry(inPanel(3060, 600, 2655, 855));
  for (QLabel* label : {lblHSTS, lblBMoV}) {
    label->setFont(heading);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A longer title takes another line in the panel rather than running past its edges.
    label->setWordWrap(true);
    setTextColour(label, colour::kYellow);
  }

  const QFont mono = courierNew(9, true);
  txtHSTSList = new QListWidget(this);
  txtHSTSList->setGeometry(inPanel(60, 1500, 2775, 2475));
  txtBMoVList = new QListWidget(this);
  txtBMoVList->setGeometry(inPanel(2970, 1500, 2775, 2475));
  for (QListWidget* list : {txtHSTSList, txtBMoVList}) {
    list->setFont(mono);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows read by Tab and the arrows (and a screen reader), chosen and edited by nobody.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::TabFocus);
    // The rows stand where lines of text would, below a document's margin (the panel's navy shows there).
    list->setGeometry(list->geometry().adjusted(0, kListMargin, 0, 0));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour::kNavy);
    palette.setColor(QPalette::Text, colour::kYellow);
    list->setPalette(palette);
  }

  txtHSTSList->setAccessibleName(tr("Highest Single Turn Score"));
  txtBMoVList->setAccessibleName(tr("Biggest Whoopin'"));
  for (QListWidget* list : {txtHSTSList, txtBMoVList})
    list->setAccessibleDescription(tr("Ten rows: place, name, score"));
  cmdOK = new PipButton(tr("OK"), this);
  cmdOK->setFont(verdana(8.25, true));
  cmdOK->setGeometry(twRect(2280, 7050, 1275, 495));
  connect(cmdOK, &QAbstractButton::clicked, this, [this] { cmdOK_Click(); });

  lblReset = new ClickableLabel(tr("Reset List"), this);
  lblReset->makeControl(ClickableLabel::Kind::Button);
  lblReset->setGeometry(twRect(4800, 7200, 975, 255));
  QFont link = verdana(9);
  link.setUnderline(true);
  lblReset->setFont(link);
  lblReset->setAlignment(Qt::AlignCenter);
  setTextColour(lblReset, colour::kLightYellow);
  // A longer caption grows to the left, towards the OK button, keeping the right margin.
  const int resetRoom = cmdOK->geometry().right() + 8;
  widenToText(*lblReset, Qt::AlignRight, QRect(resetRoom, 0, width() - 4 - resetRoom, height()));
  connect(lblReset, &ClickableLabel::clicked, this, [this] { lblReset_Click(); });
  setObjectNames({{lblHSTS, "lblHSTS"},
                  {lblBMoV, "lblBMoV"},
                  {txtHSTSList, "txtHSTSList"},
                  {txtBMoVList, "txtBMoVList"},
                  {lblReset, "lblReset"},
                  {cmdOK, "cmdOK"}});
}

void FrmHighRollers::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(rect(), colour::kWindowBlue);
  // Image1 and Image2, centred across the window.
  const QRect bannerRect = twRect(180, 60, 5565, 2205);
  const QRect diceRect = twRect(1530, 1380, 2850, 930);
  if (title_.isNull() || title_.devicePixelRatio() != devicePixelRatioF())
    title_ = art::drawBannerTitle(tr("High Rollers", "the title drawn at the top of the window"), devicePixelRatioF());
  p.drawImage(QRect((width() - bannerRect.width()) / 2, bannerRect.y(), bannerRect.width(), bannerRect.height()),
              title_);
  p.drawPixmap(QRect((width() - diceRect.width()) / 2, diceRect.y(), diceRect.width(), diceRect.height()), dice_);
  // The two navy panels behind the headings and lists.
  for (int left : {30, 2940}) {
    QPainterPath panel;
    panel.addRoundedRect(QRectF(inPanel(left, 420, 2850, 3870)), 12, 12);
    p.fillPath(panel, colour::kNavy);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.drawPath(panel);
  }
}

void FrmHighRollers::Form_Load() {
  trapped("frmHighRollers.Form_Load", [&] {
    setWindowIcon(mainWindow_.windowIcon());
    // Top left on the main window's top left (inner areas, so the frames meet too).
    setGeometry(QRect(mainWindow_.geometry().topLeft(), size()));
    lblHSTS->setText(tr("Highest Single\nTurn Score:"));
    lblBMoV->setText(tr("Biggest Whoopin'\n(Margin of Victory)"));
    lblReset->setCursor(handCursor());
    PopulateHighScoreBoxes();
    AdjustButtonColours(this);
    // The keyboard starts at OK, before the lists in the Tab order.
    cmdOK->setFocus();
  });
}

void FrmHighRollers::PopulateHighScoreBoxes() {
  trapped("frmHighRollers.PopulateHighScoreBoxes", [&] {
    const std::array<std::string, 20> entries = scores_.shownEntries();
    const auto fill = [&](QListWidget* list, int first) {
      list->clear();
      const int rowHeight = QFontMetrics(list->font()).lineSpacing();
      for (int i = first; i < first + 10; ++i) {
        const std::string& entry = entries[static_cast<size_t>(i)];
        auto* item = new QListWidgetItem(shownRow(entry), list);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        item->setSizeHint(QSize(list->width(), rowHeight));
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::AccessibleTextRole, spokenRow(i - first + 1, entry));
      }
      list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    };
    fill(txtHSTSList, 0);
    fill(txtBMoVList, 10);
  });
}

void FrmHighRollers::lblReset_Click() {
  trapped("frmHighRollers.lblReset_Click", [&] {
    const MsgResult answer =
        prompts_.messageBox(tr("Are you sure you want to reset the high score lists?").toStdString(), MsgButtons::YesNo,
                            MsgIcon::None, tr("Reset Lists?").toStdString());
    if (answer != MsgResult::Yes) return;
    scores_.resetToDefaults();
    OtherPopulateHSListBoxes();
    PopulateHighScoreBoxes();
  });
}

void FrmHighRollers::OtherPopulateHSListBoxes() {
  trapped("frmHighRollers.OtherPopulateHSListBoxes", [&] { scores_.PopulateHSListBoxes(); });
}

void FrmHighRollers::cmdOK_Click() {
  trapped("frmHighRollers.cmdOK_Click", [&] { accept(); });
}

}  // namespace tp
