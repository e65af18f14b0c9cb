#include "support/app_fixture.h"

#include <QApplication>
#include <QTimer>

namespace tp::test {

void GuiTestPacer::pumpEvents() {
  RecordingPacer::pumpEvents();
  QCoreApplication::processEvents();
}

void GuiTestPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

AppFixture::AppFixture(const std::function<void(const TempFolder&)>& prepare) : home(data.path()) {
  if (prepare) prepare(data);
  app = std::make_unique<App>(AppParts{&prompts, &pacer, &dice});
  app->Main();
}

AppFixture::~AppFixture() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  app.reset();
}

std::string AppFixture::settingsText() const { return data.read("Tumblepip/Tumblepip.ini"); }

void AppFixture::onNextModal(std::function<void(QDialog*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start();
}

}  // namespace tp::test
