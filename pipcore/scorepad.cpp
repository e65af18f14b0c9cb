/*
 * Keeps the state of the score window in one static Scorepad and paints it, with a list of
 * accessible widgets laid over the painted rows for screen readers. The setters change that state
 * whether or not a window is open; those for the score and the active player also refresh an open
 * window. Opening closes the previous window first, then loads the picture, places the new window
 * beside its owner and adds the readable rows. scorepadSetGameInfo has to come before the row
 * setters, because it creates the rows they look up.
 */
#include "pipcore/scorepad.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "pipcore/toolkit/data_image.h"
#include "pipcore/toolkit/outlined_text.h"
#include "pipcore/toolkit/popup_window.h"
#include "pipcore/toolkit/readable_text.h"
#include "pipcore/toolkit/window_class.h"

namespace tp::pipcore {

namespace {

struct Row {
  std::string name;
  int32_t score = 0;
  bool person = false;
};

// Outlives the window, so a reopened scorepad shows the same rows and scores.
struct Scorepad {
  int32_t playTo = 5000;
  int32_t breakIn = 5000;
  // Matches no row until a player is set.
  int32_t active = -1;
  std::vector<Row> rows;
  // Set by scorepadSetGameInfo and used when the next window is created; an open window keeps its
  // size.
  int32_t height = 300;
  // The last computed position, used again when the window is shown without an owner.
  QPoint place{0, 0};
  // QPointer turns null when the widget is destroyed, so neither pointer is left dangling if the
  // main window goes first.
  QPointer<QWidget> owner;
  QPointer<QWidget> window;
  QImage background;
};

Scorepad& pad() {
  static Scorepad state;
  return state;
}

const QColor kHighlight(0x56, 0x0C, 0x60);
constexpr int kLineHeight = 23;
constexpr int kFirstRowTop = 88;

// A row spans x 10 to 200, which leaves 10 pixels on both sides of the 210 pixel window.
QRectF lineBox(int top) { return {10, static_cast<qreal>(top), 190, kLineHeight}; }

// Draws from back to front: picture, headings, then rows. Name and score share one line box, the
// name aligned left and the score right.
void paintScorepad(QPainter& graphics, const Scorepad& s, int height) {
  smoothDrawing(graphics);
  graphics.drawImage(QRectF(0, 0, kScorepadWidth, height), s.background);
  const QPen outline = blackOutline();
  const QBrush yellow(kTextYellow);
  auto draw = [&](int top, const QString& text, const char* family, qreal em, int style, Qt::Alignment align) {
    DrawOutlinedText(graphics, lineBox(top), text, family, em, style, align, outline, yellow);
  };
  draw(5, QCoreApplication::translate("Pipcore", "Playing to %1").arg(s.playTo), "Verdana", 14, kBold,
       Qt::AlignHCenter | Qt::AlignTop);
  draw(31, QCoreApplication::translate("Pipcore", "%1 to Break In").arg(s.breakIn), "Verdana", 14, kBold,
       Qt::AlignHCenter | Qt::AlignTop);
  draw(57, QCoreApplication::translate("Pipcore", "Players"), "Verdana", 14, kBold | kUnderline,
       Qt::AlignLeft | Qt::AlignVCenter);
  draw(57, QCoreApplication::translate("Pipcore", "Score"), "Verdana", 14, kBold | kUnderline,
       Qt::AlignRight | Qt::AlignVCenter);
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const Row& row = s.rows[i];
    // Row 0 starts at 88 and row 3 at 88 + 3 * 23 = 157. The readable rows use the same constants,
    // so both layers stay aligned.
    const int top = kFirstRowTop + kLineHeight * static_cast<int>(i);
    // The highlight is filled before the text is drawn, or it would cover the name and score.
    if (static_cast<int32_t>(i) == s.active) graphics.fillRect(lineBox(top), kHighlight);
    // People and computer players are told apart by typeface: bold Verdana for a person, bold
    // italic Courier New for the computer.
    const char* family = row.person ? "Verdana" : "Courier New";
    const qreal em = row.person ? 14 : 16;
    const int style = row.person ? kBold : kBold | kItalic;
    draw(top, QString::fromStdString(row.name), family, em, style, Qt::AlignLeft | Qt::AlignVCenter);
    draw(top, QString::number(row.score), family, em, style, Qt::AlignRight | Qt::AlignVCenter);
  }
}

class ScorepadWindow final : public PopupWindow {
 public:
  ScorepadWindow(QWidget* owner, int height)
      : PopupWindow(kScorepadWin, QCoreApplication::translate("Pipcore", "Tumblepip Scorepad"),
                    {kScorepadWidth, height}, owner) {
    // It shows the game beside the main window and never takes the keys from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Qt does not clear the background before paintEvent, which begins by stretching the picture
    // over the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter graphics(this);
    paintScorepad(graphics, pad(), height());
  }
};

// What the scorepad shows, as a screen reader reads it: the target, the
// break-in, then a line per player with the score.
QString describe(const Scorepad& s) {
  QStringList lines{QCoreApplication::translate("Pipcore", "Playing to %1").arg(s.playTo),
                    QCoreApplication::translate("Pipcore", "%1 to Break In").arg(s.breakIn)};
  for (const Row& row : s.rows) lines << QString::fromStdString(row.name) + ": " + QString::number(row.score);
  return lines.join('\n');
}

// "Player1, 1250": a row as a screen reader reads it.
QString spokenRow(const Row& row) {
  return QCoreApplication::translate("Pipcore", "%1, %2").arg(QString::fromStdString(row.name)).arg(row.score);
}

// The rows as a list over the painted ones, the player in play selected.
void updateReadableRows(const Scorepad& s) {
  // The list is found by the object name that addReadableRows gives it, so the two strings must
  // stay equal.
  QWidget* list = s.window ? s.window->findChild<QWidget*>("scorepad_rows") : nullptr;
  if (!list) return;
  const QList<QWidget*> items = list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // The row count may have changed since the list was built, so the loop stops at the shorter of
  // the two.
  for (size_t i = 0; i < s.rows.size() && i < static_cast<size_t>(items.size()); ++i) {
    QWidget* item = items[static_cast<qsizetype>(i)];
    item->setAccessibleName(spokenRow(s.rows[i]));
    setReadableCurrent(*item, static_cast<int32_t>(i) == s.active);
  }
}

// Needs s.window to be set already. Builds one empty item per row in row order, then lets
// updateReadableRows fill in the names, which it matches by position.
void addReadableRows(const Scorepad& s) {
  const int count = static_cast<int>(s.rows.size());
  QWidget* list = addReadableText(*s.window, QRect(10, kFirstRowTop, 190, kLineHeight * count),
                                  QCoreApplication::translate("Pipcore", "Scores"), QAccessible::List);
  list->setObjectName("scorepad_rows");
  list->setAccessibleDescription(
      QCoreApplication::translate("Pipcore", "Playing to %1, %2 to Break In").arg(s.playTo).arg(s.breakIn));
  for (int i = 0; i < count; ++i)
    addReadableText(*list, QRect(0, kLineHeight * i, 190, kLineHeight), QString(), QAccessible::ListItem);
  updateReadableRows(s);
}

// Brings the spoken description, the readable rows and the picture up to date together. Does
// nothing while no window is open.
void repaintOpenWindow() {
  Scorepad& s = pad();
  if (!s.window) return;
  s.window->setAccessibleDescription(describe(s));
  updateReadableRows(s);
  s.window->repaint();
}

// 5 pixels right of the owner's frame, top to top; on its left when the
// screen has no room on the right. With room on neither side it goes inside
// the screen at its right edge, over the owner's lower corner, where the
// game's window shows least (the dice and the coach's advice are at the top).
QPoint besideOwner(const QWidget& owner, QSize size) {
  constexpr int kGap = 5;
  const QRect frame = owner.frameGeometry();
  QPoint at(frame.x() + frame.width() + kGap, frame.y());
  const QScreen* screen = owner.screen();
  if (!screen) return at;
  const QRect area = screen->availableGeometry();
  const int right = area.x() + area.width();
  // With a frame at x 1000, 800 wide, on a 1920 pixel screen, the right side would end at 1805 +
  // 210 = 2015, so the window goes left, to 1000 - 5 - 210 = 785.
  if (at.x() + size.width() > right) {
    const int left = frame.x() - kGap - size.width();
    if (left >= area.x()) {
      at.setX(left);
    } else {
      at = {right - size.width(), frame.y() + frame.height() - size.height()};
    }
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, when the window is taller than the screen area; the window then starts at the top.
  at.setY(std::clamp(at.y(), area.y(), std::max(area.y(), area.y() + area.height() - size.height())));
  return at;
}

// Null for an index outside the current rows, which makes the row setters ignore it. The pointer
// holds only until the rows are next resized.
Row* rowAt(int32_t index) {
  std::vector<Row>& rows = pad().rows;
  return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void scorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn) {
  Scorepad& s = pad();
  players = std::max(players, 0);
  // Rows that remain keep their name and score; added ones start empty with score 0.
  s.rows.resize(static_cast<size_t>(players));
  s.playTo = playTo;
  s.breakIn = breakIn;
  s.height = scorepadHeight(players);
}

// Does not repaint; a new name appears with the next refresh, such as the one after a score is
// set.
void scorepadSetPlayer(int32_t index, const char* name, int32_t personFlag) {
  if (Row* row = rowAt(index)) {
    row->name = name ? name : "";
    row->person = personFlag != 0;
  }
}

void scorepadSetPlayerScore(int32_t index, int32_t score) {
  if (Row* row = rowAt(index)) row->score = score;
  repaintOpenWindow();
}

void scorepadSetActivePlayer(int32_t index) {
  // Stored without a range check, since an index that matches no row simply highlights none.
  pad().active = index;
  repaintOpenWindow();
}

void showScorepadWindow(void* ownerHandle) {
  Scorepad& s = pad();
  // Must come before loading, because closing also discards the background picture.
  closeScorepadWindow();
  LoadDataImage("Data/thanks_back.png", s.background);
  RegisterWindowClass(kScorepadWin);
  // With a null owner the remembered owner and place stay in use.
  if (auto* owner = static_cast<QWidget*>(ownerHandle)) {
    s.place = besideOwner(*owner, {kScorepadWidth, s.height});
    s.owner = owner;
  }
  s.window = new ScorepadWindow(s.owner, s.height);
  s.window->setAccessibleDescription(describe(s));
  addReadableRows(s);
  s.window->move(s.place);
  s.window->show();
}

void closeScorepadWindow() {
  Scorepad& s = pad();
  // The window may already be gone with its owner.
  delete s.window.data();
  UnregisterWindowClass(kScorepadWin);
  // Releases the picture's memory while the scorepad is closed; showScorepadWindow loads it again.
  s.background = QImage();
}

}  // namespace tp::pipcore
