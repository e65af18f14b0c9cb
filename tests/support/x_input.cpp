#include "support/x_input.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/paths.h"

namespace tp::test {

namespace {
std::string& reason() {
  static std::string text;
  return text;
}

bool run(const QString& program, const QStringList& args) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, args);
  if (!process.waitForStarted(5000)) return false;
  // The program handles what arrives while the tool types.
  if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000)) return false;
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}  // namespace

const std::string& noXServerReason() { return reason(); }
void setNoXServerReason(const std::string& text) { reason() = text; }

bool xdotool(const QStringList& args) { return run("xdotool", args); }

bool typeKeys(const QStringList& keys, int delayMs) {
  return xdotool(QStringList{"key", "--delay", QString::number(delayMs)} + keys);
}

bool pressAndRelease(const QStringList& steps, int delayMs) {
  QStringList args;
  for (const QString& step : steps) {
    if (!args.isEmpty()) args << "sleep" << QString::number(delayMs / 1000.0, 'f', 3);
    args << (step.startsWith('+') ? "keydown" : "keyup") << step.mid(1);
  }
  return xdotool(args);
}

QPoint screenPixelOf(const QWidget* widget) {
  // Qt's screen coordinates are logical pixels: the server's are that times the scale.
  return (QPointF(widget->mapToGlobal(widget->rect().center())) * widget->devicePixelRatioF()).toPoint();
}

QStringList pointerTo(QPoint at) {
  return {"mousemove", QString::number(at.x()), QString::number(at.y() + 1), "mousemove",
          "--sync",    QString::number(at.x()), QString::number(at.y())};
}

bool clickOn(QWidget* widget, int button, int times, int delayMs) {
  return xdotool(pointerTo(screenPixelOf(widget)) + QStringList{"click", "--repeat", QString::number(times), "--delay",
                                                                QString::number(delayMs), QString::number(button)});
}

bool setKeyboardLayout(const std::string& layout) {
  const bool done = run("setxkbmap", {QString::fromStdString(layout)});
  settle();
  return done;
}

void saveScreen(const QString& name) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QString folder = QString::fromStdString(programFolder()) + "/../test-artifacts";
  QDir().mkpath(folder);
  screen->grabWindow(0).save(folder + "/" + name + "@" + QString::number(screen->devicePixelRatio()) + "x.png");
}

void settle() {
  // A round trip to the server brings every event it has made for us; the
  // handlers then run. Twice more, for what the first handlers led to.
  for (int round = 0; round < 3; ++round) {
    QGuiApplication::sync();
    QTest::qWait(20);
  }
}

namespace {
// Notes whether a key press reached a widget of one window.
class KeyProbe : public QObject {
 public:
  explicit KeyProbe(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~KeyProbe() override { qApp->removeEventFilter(this); }
  bool arrived = false;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && target->isWidgetType() &&
        static_cast<QWidget*>(target)->window() == window_) {
      arrived = true;
    }
    return false;
  }

 private:
  QWidget* window_;
};
}  // namespace

bool waitUntilActive(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
  const QString id = QString::number(window->winId());
  // Qt may still take a dialog that a test closed from inside its modal loop
  // for the keyboard's window while the server has given the keyboard to this
  // one. So the test is real: a key that no window uses (F12) must arrive here.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (attempt > 0) {
      // Move the keyboard away and back, so Qt and the server agree again.
      QWidget elsewhere;
      elsewhere.setWindowTitle("keyboard elsewhere");
      elsewhere.resize(40, 40);
      elsewhere.show();
      if (QTest::qWaitForWindowExposed(&elsewhere, 5000)) {
        const QString away = QString::number(elsewhere.winId());
        xdotool({"windowactivate", "--sync", away, "windowfocus", "--sync", away});
        // Best effort: the retry below checks whether the keyboard came back.
        (void)QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == elsewhere.windowHandle(); }, 2000);
      }
    }
    if (!xdotool({"windowactivate", "--sync", id, "windowfocus", "--sync", id})) continue;
    KeyProbe probe(window);
    if (!xdotool({"key", "F12"})) continue;
    if (QTest::qWaitFor([&] { return probe.arrived; }, 1000)) return true;
  }
  return false;
}

}  // namespace tp::test
