#pragma once
// Stands in for the desktop's web browser and mail program: while it lives,
// every http address and mail link the program opens is recorded instead of opened.

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

namespace tp::test {

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder() {
    QDesktopServices::setUrlHandler("http", this, "open");
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("mailto", this, "open");
  }
  ~UrlRecorder() override {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
  }

  std::vector<std::string> opened;

 public slots:
  void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

}  // namespace tp::test
