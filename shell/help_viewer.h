#pragma once
// The help viewer: one window, not modal, that shows the pages of the compiled
// help file (an rcc resource file beside the program) with back, forward and
// contents buttons. The game goes on while it is open. A help file or page
// that cannot be found is explained in the window itself.

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

class QPushButton;
class QTextBrowser;

namespace tp {

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer();
  ~HelpViewer() override;

  // Shows `topic` ("PlayingFarkle.htm#scoring") of the help file `helpFile`
  // and brings the window up beside the caller's window.
  void HtmlHelp(QWidget* caller, const std::string& helpFile, std::string_view topic);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Makes the help file's pages readable under the viewer's resource root; false when it cannot be read.
  bool openHelpFile(const QString& path);
  void closeHelpFile();
  void showProblem(const QString& heading, const QString& details);
  void placeBeside(QWidget* caller);

  QString openFile_;
  bool placed_ = false;
  QTextBrowser* browser_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* contents_ = nullptr;
};

// The help of the program: its help file, and the one viewer, made when the
// help is first asked for (it costs the start nothing).
class HelpPages {
 public:
  // `helpFile` is the path start-up fixed (AppState::HelpFilePath), read at each use.
  explicit HelpPages(const std::string& helpFile) : helpFile_(helpFile) {}

  // Shows `topic` of the help file beside the caller's window.
  void HtmlHelp(QWidget* caller, std::string_view topic) { viewer().HtmlHelp(caller, helpFile_, topic); }
  HelpViewer& viewer() {
    if (!viewer_) viewer_ = std::make_unique<HelpViewer>();
    return *viewer_;
  }

 private:
  const std::string& helpFile_;
  std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace tp
