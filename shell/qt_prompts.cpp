#include "shell/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "diagnostics/bounded_text.h"
#include "game/game_state.h"
#include "shell/qt_text.h"

namespace tp {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Longer texts are cut: nothing the game says needs more, and laying out
// megabytes of text would freeze the game.
constexpr size_t kLongestMessage = 100'000;
constexpr int kMessageWidth = 520;  // about what a message box wraps its text at

QRect screenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// Whether a message box with this text stays well inside the screen.
bool fitsAMessageBox(const QString& text) {
  constexpr qsizetype kSurelyTooLong = 8'000;  // measuring more would itself be slow
  if (text.size() > kSurelyTooLong) return false;
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  const QRect needed = metrics.boundingRect(QRect(0, 0, kMessageWidth, 1 << 20), Qt::TextWordWrap, text);
  return needed.height() < screenArea().height() * 2 / 3;
}

// The same message and buttons, with the text in a scrolling box no taller than the screen.
MsgResult scrollingMessageBox(QString text, MsgButtons buttons, const QString& title) {
  QDialog box(QApplication::activeWindow());
  box.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&box);
  auto* view = new QPlainTextEdit(&box);
  view->setReadOnly(true);
  text.replace("\r\n", "\n");
  view->setPlainText(text);
  layout->addWidget(view);
  auto* answers = new QDialogButtonBox(
      buttons == MsgButtons::YesNo ? QDialogButtonBox::Yes | QDialogButtonBox::No : QDialogButtonBox::Ok, &box);
  QObject::connect(answers, &QDialogButtonBox::clicked, &box,
                   [&](QAbstractButton* button) { box.done(answers->standardButton(button)); });
  layout->addWidget(answers);
  const QRect area = screenArea();
  box.resize(std::min(kMessageWidth + 80, area.width()), area.height() * 2 / 3);
  box.move(area.center() - box.rect().center());
  switch (box.exec()) {
    case QDialogButtonBox::Yes: return MsgResult::Yes;
    case QDialogButtonBox::No: return MsgResult::No;
    case QDialogButtonBox::Ok: return MsgResult::Ok;
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  }
}

// What a title bar needs for `title`: the caption in bold, the window manager's
// icon and buttons beside it (in device pixels, a screen's scale to a logical one).
int captionRoom(const QString& title) {
  constexpr int kTitleBarButtonsPixels = 110;
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  return QFontMetrics(bold).horizontalAdvance(title) + static_cast<int>(std::ceil(kTitleBarButtonsPixels / ratio));
}

}  // namespace

QValidator* makeNameValidator(QObject* parent, int maxLength) {
  const QString length = maxLength > 0 ? QString("{0,%1}").arg(maxLength) : QString("*");
  return new QRegularExpressionValidator(QRegularExpression(QString("[^\\x{00A4}\\r\\n]") + length), parent);
}

MsgResult QtPrompts::messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  const QString message = qs(boundedText(text, kLongestMessage));
  if (!fitsAMessageBox(message)) return scrollingMessageBox(message, buttons, qs(title));
  QMessageBox box(qtIcon(icon), qs(title), message,
                  buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  // Names typed by players reach messages: "<b>x" must show as typed.
  box.setTextFormat(Qt::PlainText);
  // Wide enough for its caption: a short text ("Thank You") gave a box whose title bar cut it.
  // Only ever wider than the text: a minimum below the text's own width is what the box
  // takes as its width, and the text was cut ("Are you sure you want t").
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    const int caption = captionRoom(qs(title));
    if (caption > QFontMetrics(label->font()).boundingRect(QRect(), 0, message).width())
      label->setMinimumWidth(caption);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Ok: return MsgResult::Ok;
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  }
}

std::optional<std::string> QtPrompts::inputBox(std::string_view prompt, std::string_view title,
                                               std::string_view preset) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(qs(title));
  dialog.setLabelText(qs(prompt));
  dialog.setTextValue(qs(preset));
  // The one input box asks for a name: it takes what the new-game name boxes take.
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    edit->setMaxLength(kMaxNameLength);
    edit->setValidator(makeNameValidator(edit, kMaxNameLength));
  }
  // Long prompts wrap instead of stretching the box across the screen.
  if (auto* label = dialog.findChild<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompts::openFile(std::string_view filter, std::string_view folder) {
  // "Wav Files (*.wav)|*.wav": the part before "|" is what Qt shows and matches.
  const QString qtFilter = qs(filter).section('|', 0, 0);
  const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), qs(folder), qtFilter);
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace tp
