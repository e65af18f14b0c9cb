// Message boxes with any text: never taller than the screen, their buttons
// always reachable, long texts scrolling instead of freezing the game.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <random>
#include <string>

#include "shell/qt_prompts.h"
#include "support/app_fixture.h"

namespace tp::test {
namespace {

// The seed is fixed, so every run builds the same bytes and a failure can be repeated. Masking
// with 0xFF allows any byte value, zero bytes and broken UTF-8 included.
std::string randomBytes(size_t count) {
  std::mt19937 random(19);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string manyLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i) + " of a long report\r\n";
  return text;
}

// The name in `what` becomes part of the test's name, so it may hold only letters and digits and
// must differ from case to case.
struct BoxCase {
  const char* what;
  std::string text;
  MsgButtons buttons;
};

class MessageBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxes, StayInsideTheScreenWithTheirButtonsReachable) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QRect box;
  int buttonsInside = 0;
  QString pressed;
  // The handler has to be in place before `messageBox` is called, because the box is answered
  // while that call is still running.
  AppFixture::onNextModal([&](QDialog* dialog) {
    box = dialog->frameGeometry();
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
      if (!button->isVisible()) continue;
      const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
      // `contains` counts as 1 or 0, and a button that is only partly on the screen adds nothing.
      buttonsInside += area.contains(onScreen);
    }
    for (QAbstractButton* button : buttons) {
      // "Yes" is passed over on purpose: a question is answered "No", which the last check
      // expects.
      if (button->isVisible() && (button->text().contains("OK") || button->text().contains("No"))) {
        pressed = button->text();
        button->click();
        return;
      }
    }
    // With no button to press, the box is still closed so that the test cannot hang; `pressed`
    // stays empty and fails the check below.
    dialog->reject();
  });

  QtPrompts prompts;
  Prompts& asked = prompts;  // default arguments live on the interface
  const MsgResult answer = asked.messageBox(GetParam().text, GetParam().buttons);

  EXPECT_LE(box.height(), area.height());
  EXPECT_LE(box.width(), area.width());
  EXPECT_EQ(buttonsInside, GetParam().buttons == MsgButtons::YesNo ? 2 : 1);
  EXPECT_FALSE(pressed.isEmpty());
  EXPECT_EQ(answer, GetParam().buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageBoxes,
                         testing::Values(BoxCase{"Short", "The dice are cast.", MsgButtons::Ok},
                                         BoxCase{"FourKilobytesOfRandomBytes", randomBytes(4096), MsgButtons::Ok},
                                         BoxCase{"ThreeHundredLines", manyLines(300), MsgButtons::Ok},
                                         BoxCase{"ThreeHundredLinesAskingYesOrNo", manyLines(300), MsgButtons::YesNo},
                                         BoxCase{"TwoMegabytesOnOneLine", std::string(2'000'000, 'w'), MsgButtons::Ok}),
                         [](const testing::TestParamInfo<BoxCase>& param) { return param.param.what; });

// A short text does not make a box too narrow for its caption ("Thank You" cut "Tumblepip" to "...").
TEST(MessageBoxCaptions, TheBoxIsWideEnoughForItsCaptionAndTheTitleBarButtons) {
  for (const char* title : {"Tumblepip", "Coach", "Congratulations to everybody at the table"}) {
    SCOPED_TRACE(title);
    int width = 0;
    AppFixture::onNextModal([&](QDialog* dialog) {
      width = dialog->width();
      dialog->accept();
    });
    QtPrompts prompts;
    prompts.messageBox("Thank You", MsgButtons::Ok, MsgIcon::None, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
  }
}

// The room made for a caption never cuts a text longer than the caption ("Quit?" showed
// "Are you sure you want t"): the text shows whole, on one line where it fits one.
TEST(MessageBoxCaptions, ATextLongerThanItsCaptionShowsWhole) {
  const QString text = "Are you sure you want to quit the current game?";
  for (const char* title : {"Quit?", "Tumblepip", ""}) {
    SCOPED_TRACE(title);
    int labelWidth = 0;
    int textWidth = 0;
    AppFixture::onNextModal([&](QDialog* dialog) {
      const auto* label = dialog->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_NE(label, nullptr);
      labelWidth = label->width();
      textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
      dialog->reject();
    });
    QtPrompts prompts;
    prompts.messageBox(text.toStdString(), MsgButtons::YesNo, MsgIcon::Question, title);
    EXPECT_GT(textWidth, 0);
    EXPECT_GE(labelWidth, textWidth);
  }
}

}  // namespace
}  // namespace tp::test
