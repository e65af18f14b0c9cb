#include "shell/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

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

}  // namespace

QValidator* makeNameValidator(QObject* parent, int maxLength) {
  const QString length = maxLength > 0 ? QString("{0,%1}").arg(maxLength) : QString("*");
  return new QRegularExpressionValidator(QRegularExpression(QString("[^\\x{00A4}\\r\\n]") + length), parent);
}

MsgResult QtPrompts::messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                                std::string_view title) {
  QMessageBox box(qtIcon(icon), qs(title), qs(text),
                  buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  // Names typed by players reach messages: "<b>x" must show as typed.
  box.setTextFormat(Qt::PlainText);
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
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setValidator(makeNameValidator(edit));
  // Long prompts wrap instead of stretching the box across the screen.
  if (auto* label = dialog.findChild<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompts::openFile(std::string_view filter) {
  // "Wav Files (*.wav)|*.wav": the part before "|" is what Qt shows and matches.
  const QString qtFilter = qs(filter).section('|', 0, 0);
  const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), qtFilter);
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace tp
