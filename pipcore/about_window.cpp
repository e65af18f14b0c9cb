/*
 * Shows a modal about window painted over a background image, with two clickable links and two
 * buttons, and returns which button closed it. showAboutWindow() fills one shared AboutState
 * before the window appears; the window's paintEvent() reads it, and the images are released once
 * showModal() returns. Registering the window class doubles as the guard against a second window,
 * so each successful registration must be matched by the unregistering at the end.
 */
#include "pipcore/about_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>

#include "pipcore/maker.h"
#include "pipcore/maker_hosts.h"
#include "pipcore/toolkit/image_button.h"
#include "pipcore/toolkit/outlined_text.h"
#include "pipcore/toolkit/popup_window.h"
#include "pipcore/toolkit/readable_text.h"
#include "pipcore/toolkit/window_class.h"

namespace tp::pipcore {

namespace {

constexpr QSize kAboutSize(350, 250);
// The link boxes serve for painting, for hit testing and for the screen reader, so moving one here
// moves all three together.
const QRect kSiteLink(20, 100, 310, 10);
const QRect kMailLink(20, 130, 310, 10);

struct AboutState : ModalState {
  QString version;
  qreal noticeRight = 340;  // where the buttons begin
};

AboutState& about() {
  static AboutState state;
  return state;
}

// The host is looked up again on each call, so the link follows the same environment setting as
// the host name painted in the window.
QString siteAddress() { return QString::fromStdString(maker::httpUrl(maker::webHost(), "/")); }
QString mailAddress() { return QString("mailto:") + kMakerSupportMail; }

QString rightsNotice() {
  return QCoreApplication::translate("Pipcore", "\u00A9 2026\n%1 Games\nAll rights reserved.").arg(kMakerName);
}

class AboutWindow final : public ModalWindow {
 public:
  // Without mouse tracking Qt sends move events only while a button is held, and the cursor would
  // not change over a link.
  AboutWindow() : ModalWindow(kAboutWin, kAboutSize, about().result) { setMouseTracking(true); }

 protected:
  bool isClickPoint(QPoint point) const override { return kSiteLink.contains(point) || kMailLink.contains(point); }

  void mouseMoveEvent(QMouseEvent* event) override {
    setCursor(isClickPoint(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ModalWindow::mouseMoveEvent(event);
  }

  // A link opens on release; the window stays.
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && kSiteLink.contains(point)) {
      QDesktopServices::openUrl(QUrl(siteAddress()));
    } else if (event->button() == Qt::LeftButton && kMailLink.contains(point)) {
      QDesktopServices::openUrl(QUrl(mailAddress()));
    }
    ModalWindow::mouseReleaseEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    const AboutState& s = about();
    QPainter graphics(this);
    smoothDrawing(graphics);
    graphics.drawImage(QPointF(0, 0), s.background);
    const QPen outline = blackOutline();
    const QBrush yellow(kTextYellow);
    // The texts share font family, outline and fill; only box, size, style and alignment vary.
    auto draw = [&](QRectF box, const QString& text, qreal em, int style, Qt::Alignment align) {
      DrawOutlinedText(graphics, box, text, "Verdana", em, style, align, outline, yellow);
    };
    draw({5, 5, 340, 10}, s.version, 10, kBold, Qt::AlignLeft | Qt::AlignTop);
    draw({5, 25, 340, 20}, QCoreApplication::translate("Pipcore", "%1 presents").arg(kMakerName), 14, kBold,
         Qt::AlignCenter);
    draw({5, 60, 340, 20}, "Tumblepip", 18, kBold, Qt::AlignCenter);
    draw(kSiteLink, QString::fromStdString(maker::webHost()), 12, kBold | kUnderline, Qt::AlignCenter);
    draw(kMailLink, kMakerSupportMail, 12, kBold | kUnderline, Qt::AlignCenter);
    // Beside the buttons, its lines broken to stay clear of them; a longer notice grows upwards.
    const qreal width = s.noticeRight - 5;
    // The height is measured at the width left of the buttons, because a narrower box breaks into
    // more lines.
    const qreal height = measuredHeight(rightsNotice(), emFont("Verdana", 10, kBold), width);
    // The top is 200 unless the notice would then pass 245, the buttons' bottom edge. A height of
    // 36 gives min(200, 209) = 200; a height of 60 gives min(200, 185) = 185, so the text ends at
    // 245.
    draw({5, std::min<qreal>(200, 245 - height), width, height}, rightsNotice(), 10, kBold,
         Qt::AlignLeft | Qt::AlignTop);
  }
};

}  // namespace

int32_t showAboutWindow(const char* version) {
  if (RegisterWindowClass(kAboutWin) != 0) return 0;
  AboutState& s = about();
  // A null version is shown as an empty line.
  s.version = QString::fromUtf8(version ? version : "");
  s.load("Data/thanks_back.png");

  auto* window = new AboutWindow;
  auto* okay = new ImageButton(1, QCoreApplication::translate("Pipcore", "Okay"), s.buttons, true, window);
  auto* credits = new ImageButton(2, QCoreApplication::translate("Pipcore", "Credits"), s.buttons, true, window);
  // Both buttons end at 245, whatever the height of their image.
  const int top = 245 - okay->height();
  okay->move(125, top);
  // This has to be set before the window is first painted. With buttons 80 wide, Okay covers 125
  // to 205, Credits starts at 215, and the notice ends at 119, which leaves it 114 pixels.
  s.noticeRight = okay->x() - 6;
  credits->move(125 + okay->width() + 10, top);
  window->closeOnClick(okay);
  window->closeOnClick(credits);
  // What it paints, for a screen reader, in the order it reads down the window.
  window->setAccessibleName(QCoreApplication::translate("Pipcore", "About Tumblepip"));
  // These boxes and texts repeat those in paintEvent(), so a change to one needs the same change
  // in the other.
  addReadableText(*window, {5, 5, 340, 10}, s.version);
  addReadableText(*window, {5, 25, 340, 20}, QCoreApplication::translate("Pipcore", "%1 presents").arg(kMakerName));
  addReadableText(*window, {5, 60, 340, 20}, "Tumblepip");
  addReadableText(*window, kSiteLink, QString::fromStdString(maker::webHost()), QAccessible::Link);
  addReadableText(*window, kMailLink, kMakerSupportMail, QAccessible::Link);
  addReadableText(*window, {5, 200, 340, 30}, rightsNotice());
  // The buttons are raised last so that nothing added after them lies on top; the notice's
  // readable box spans the width they stand in.
  okay->raise();
  credits->raise();
  showModal(window, okay);

  s.release();
  UnregisterWindowClass(kAboutWin);
  // The result is read after release(), so release() must leave it untouched.
  return s.result;
}

}  // namespace tp::pipcore
