/*
 * Lays out the coach's advice as a heading and a rich text body on a coloured frame. refreshSoon
 * queues refresh, which fetches new advice into advice_, has bodyHtml turn it into markup and then
 * records that the current player was helped. One flag keeps a single refresh queued, and another
 * limits the notice about scores to one per panel.
 */
#include "shell/coach_panel.h"

#include <algorithm>

#include <QLabel>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "diagnostics/trap.h"
#include "game/game.h"
#include "platform/prompts.h"
#include "shell/qt_text.h"
#include "shell/theme.h"
#include "shell/window_look.h"

namespace tp {

namespace {

// Only marked for translation here; markPersonHelped looks it up with tr, so the context must stay
// the class's full name.
constexpr const char* kScoresNotice = QT_TRANSLATE_NOOP(
    "tp::CoachPanel",
    "While the coach is shown during your turn, that game's scores and win do not enter the High Rollers lists.");

QString escaped(const std::string& text) { return qs(text).toHtmlEscaped(); }

// Empty parts of the advice add no markup, so a note alone gives one paragraph. Every advice
// string is escaped, since the label would read a stray "<" as a tag.
QString bodyHtml(const CoachAdvice& a) {
  QString html = "<p>" + escaped(a.note) + "</p>";
  if (!a.chance.empty()) html += "<p><b>" + escaped(a.chance) + "</b></p>";
  if (!a.rows.empty()) {
    // The chance to win, where it is known exactly, beside the worth.
    const bool wins = std::any_of(a.rows.begin(), a.rows.end(), [](const CoachRow& r) { return !r.win.empty(); });
    html += "<table cellspacing='0' cellpadding='2' width='100%'><tr><th align='left'>" + CoachPanel::tr("Keep") +
            "</th><th align='left'>" + CoachPanel::tr("Then") + "</th>";
    if (wins) html += "<th align='right'>" + CoachPanel::tr("Wins") + "</th>";
    html += "<th align='right'>" + CoachPanel::tr("Worth") + "</th><th align='right'>" + CoachPanel::tr("Farkle") +
            "</th></tr>";
    for (const CoachRow& row : a.rows) {
      const QString open = row.best ? "<b>" : "";
      const QString close = row.best ? "</b>" : "";
      // align is raw attribute text with its leading space, or "" for none: " align='right'" and
      // "7.7%" in the best row give <td align='right'><b>7.7%</b></td>.
      const auto cell = [&](const char* align, const std::string& text) {
        return QString("<td") + align + ">" + open + escaped(text) + close + "</td>";
      };
      html +=
          "<tr" + (row.best ? QString(" style='background-color:%1'").arg(colour::kCoachBest.name()) : QString()) + ">";
      html +=
          "<td>" + open + (row.best ? QString::fromUtf8("\u2714 ") : QString()) + escaped(row.keep) + close + "</td>";
      html += cell("", row.then);
      // Under the same condition as the heading, so the columns line up; a row without a chance
      // gets an empty cell.
      if (wins) html += cell(" align='right'", row.win);
      html += cell(" align='right'", row.worth);
      html += cell(" align='right'", row.farkle) + "</tr>";
    }
    html += "</table>";
  }
  if (!a.verdict.empty()) html += "<p>" + escaped(a.verdict) + "</p>";
  return html;
}

}  // namespace

CoachPanel::CoachPanel(Game& game, Prompts& prompts, QWidget* parent) : QFrame(parent), game_(game), prompts_(prompts) {
  setObjectName("coachPanel");
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour::kCoachFelt);
  colours.setColor(QPalette::WindowText, colour::kCoachText);
  setPalette(colours);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  auto* title = new QLabel(tr("Coach"), this);
  title->setFont(verdana(11.25, true));
  setTextColour(title, colour::kCoachTitle);
  heading_ = new QLabel(this);
  heading_->setFont(verdana(8.25, true));
  heading_->setWordWrap(true);
  body_ = new QLabel(this);
  body_->setFont(verdana(8.25));
  body_->setWordWrap(true);
  body_->setTextFormat(Qt::RichText);
  body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(title);
  layout->addWidget(heading_);
  layout->addWidget(body_, 1);
}

void CoachPanel::refreshSoon() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] { refresh(); });
}

void CoachPanel::refresh() {
  // Cleared before the visibility check; otherwise one request made while hidden would block all
  // later ones.
  refreshPending_ = false;
  if (!isVisible()) return;
  trapped("frmMain.CoachPanel.refresh", [&] {
    advice_ = adviseOn(game_);
    heading_->setText(qs(advice_.heading));
    body_->setText(bodyHtml(advice_));
    markPersonHelped();
  });
}

void CoachPanel::markPersonHelped() {
  GameState& s = game_.state();
  if (!s.gameInProgress() || s.GameEnded || game_.currentIsComputer()) return;
  s.CoachHelped[s.WhoTurn] = true;
  if (toldAboutScores_) return;
  // Set before the box opens, so a refresh that runs while it is up cannot open a second one.
  toldAboutScores_ = true;
  prompts_.messageBox(tr(kScoresNotice).toStdString(), MsgButtons::Ok, MsgIcon::Information, tr("Coach").toStdString());
}

// body_->text() returns the markup, so a text document strips the tags and decodes the escapes.
QString CoachPanel::shownText() const {
  QTextDocument doc;
  doc.setHtml(body_->text());
  return heading_->text() + "\n" + doc.toPlainText();
}

}  // namespace tp
