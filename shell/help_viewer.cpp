#include "shell/help_viewer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "assets/art.h"
#include "shell/help_topics.h"
#include "shell/qt_text.h"
#include "shell/screen_fit.h"

namespace tp {

namespace {

// Where the help file's pages appear among the program's resources.
const QString kRoot = QStringLiteral("/tumblepip-help");
// A function rather than a constant, because a constant would be made before main() installs the
// translations.
QString title() { return HelpViewer::tr("Tumblepip Help"); }

// The page in the player's language where the help file has it, else the English one at
// its root. A translation's folder is named as Qt names the language: "de", "pt_BR".
QString pagePath(const QString& page) {
  for (const QString& language : QLocale().uiLanguages()) {
    const QString name = QLocale(language).name();
    for (const QString& folder : {name, name.section('_', 0, 0)}) {
      const QString path = kRoot + "/" + folder + "/" + page;
      if (QFileInfo::exists(":" + path)) return path;
    }
  }
  return kRoot + "/" + page;
}

QUrl pageUrl(const QString& page) { return QUrl("qrc:" + pagePath(page)); }

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
  setWindowTitle(title());
  setWindowIcon(programIcon());
  // No larger than the screen, whatever its scale.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(sizeInside({700, 600}, screen->availableGeometry()));

  back_ = new QPushButton(tr("< Back"), this);
  forward_ = new QPushButton(tr("Forward >"), this);
  contents_ = new QPushButton(tr("Contents"), this);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(contents_, &QPushButton::clicked, this, [this] {
    if (!openFile_.isEmpty()) browser_->setSource(pageUrl(qs(help::Overview)));
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? title() : page + " - " + title());
  });
}

// The browser is a child widget, deleted after this body has run, so closeHelpFile can still use
// it.
HelpViewer::~HelpViewer() { closeHelpFile(); }

// Escape puts the help away, as in most help windows.
void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool HelpViewer::openHelpFile(const QString& path) {
  // Asking for the same file again keeps its registration and the browser's history.
  if (path == openFile_) return true;
  closeHelpFile();
  if (!QResource::registerResource(path, kRoot)) return false;
  // Set only on success: after a failure the path stays empty and the next request tries again.
  openFile_ = path;
  return true;
}

void HelpViewer::closeHelpFile() {
  if (openFile_.isEmpty()) return;
  // The pages shown come from the file: let go of them first.
  browser_->clear();
  // Otherwise Back could lead to pages that are no longer registered.
  browser_->clearHistory();
  QResource::unregisterResource(openFile_, kRoot);
  openFile_.clear();
}

void HelpViewer::HtmlHelp(QWidget* caller, const std::string& helpFile, std::string_view topic) {
  // Opened anew, the window's history starts at this page: "< Back" must not lead to
  // pages read before it was closed.
  const bool opening = !isVisible();
  const QString path = QString::fromStdString(helpFile);
  const QString topicText = qs(topic);
  const QString page = topicText.section('#', 0, 0);
  const QString anchor = topicText.section('#', 1);
  if (!openHelpFile(path)) {
    showProblem(tr("The help is not available"),
                tr("Tumblepip could not open its help file:<br><tt>%1</tt><br><br>The file belongs beside the "
                   "program; installing Tumblepip again puts it back. You can go on playing.")
                    .arg(path.toHtmlEscaped()));
  } else if (page.isEmpty() || !QFileInfo::exists(":" + pagePath(page))) {
    showProblem(tr("This help page was not found"),
                tr("The help file <tt>%1</tt> has no page \"%2\".<br><br>Use the Contents button to find your way. "
                   "You can go on playing.")
                    .arg(path.toHtmlEscaped(), page.toHtmlEscaped()));
  } else {
    QUrl url = pageUrl(page);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    if (opening) browser_->clearHistory();
  }
  placeBeside(caller);
  show();
  raise();
  activateWindow();
}

// Both texts are inserted as HTML, so callers escape paths and page names first. setHtml does not
// change the source, so the title is reset here.
void HelpViewer::showProblem(const QString& heading, const QString& details) {
  browser_->setHtml("<h2 style=\"color:#00007f\">" + heading + "</h2><p>" + details + "</p>");
  setWindowTitle(title());
}

// The first time it opens, the viewer stands beside the game's window, or as
// near to it as the screen allows; after that it stays where the player put it.
void HelpViewer::placeBeside(QWidget* caller) {
  // A null caller leaves placed_ unset, so a later call with a window still places the viewer.
  if (placed_ || !caller) return;
  placed_ = true;
  QWidget* game = caller->window();
  while (game->parentWidget()) game = game->parentWidget()->window();
  const QRect beside = game->frameGeometry();
  const QScreen* screen = game->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Room for the window frame, which is not known before the window is first shown.
  constexpr int kFrame = 16;
  QPoint at(beside.right() + kFrame, beside.top());
  // Too far right, the viewer slides back over the game. With the area's right edge at 1919 and a
  // start at 1516, a width of 700 would end at 2232 with the frame, so it moves to 1203.
  if (at.x() + width() + kFrame > area.right()) at.setX(std::max(area.left(), area.right() - width() - kFrame));
  if (at.y() + height() + 2 * kFrame > area.bottom()) {
    at.setY(std::max(area.top(), area.bottom() - height() - 2 * kFrame));
  }
  move(at);
}

}  // namespace tp
