// Every window of the game as a screen reader finds it, written out as
// test-artifacts/a11y-dump.txt: each control with its role, name,
// description, states and the keys of its action. A control that shows and
// has no name fails the test: a screen reader would say only its role.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMetaEnum>
#include <QTextStream>

#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/history/frm_history.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "shell/statistics/frm_statistics.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"

namespace tp::test {
namespace {

// Roles that only hold others; they need no name of their own.
bool holdsOnly(QAccessible::Role role) {
  return role == QAccessible::Client || role == QAccessible::Separator || role == QAccessible::ScrollBar ||
         role == QAccessible::Splitter || role == QAccessible::Pane || role == QAccessible::Grouping ||
         role == QAccessible::Whitespace;
}

class Dump {
 public:
  // Writes `window`'s tree under its title; notes each control that shows without a name.
  void window(const QString& title, QObject* window) {
    out_ << "== " << title << " ==\n";
    node(QAccessible::queryAccessibleInterface(window), 0, title);
    out_ << "\n";
  }

  const QStringList& unnamed() const { return unnamed_; }
  QString text() const { return text_; }

 private:
  void node(QAccessibleInterface* face, int depth, const QString& where) {
    if (!face || !face->isValid()) return;
    const QAccessible::State state = face->state();
    if (state.invisible) return;  // hidden: not shown to a screen reader either
    const QAccessible::Role role = face->role();
    const QString name = face->text(QAccessible::Name);
    const QString role_name = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
    QStringList states;
    if (state.focusable) states << "focusable";
    if (state.focused) states << "focused";
    if (state.checkable) states << (state.checked ? "checked" : "unchecked");
    if (state.selected) states << "selected";
    if (state.disabled) states << "disabled";
    QString line = QString(depth * 2, ' ') + role_name + " \"" + QString(name).replace('\n', " / ") + "\"";
    const QString description = face->text(QAccessible::Description);
    if (!description.isEmpty()) line += " - " + QString(description).replace('\n', " / ");
    if (QAccessibleActionInterface* actions = face->actionInterface()) {
      QStringList acts;
      for (const QString& action : actions->actionNames()) {
        if (action == QAccessibleActionInterface::setFocusAction()) continue;
        const QStringList keys = actions->keyBindingsForAction(action);
        acts << action + (keys.isEmpty() || keys.first().isEmpty() ? QString() : " (" + keys.join(", ") + ")");
      }
      if (!acts.isEmpty()) line += "  actions: " + acts.join(", ");
    }
    if (!states.isEmpty()) line += "  [" + states.join(", ") + "]";
    // An empty label shows nothing (the status line between games); a control must say what it is.
    const bool emptyLabel = role == QAccessible::StaticText && name.trimmed().isEmpty();
    if (name.trimmed().isEmpty() && !holdsOnly(role) && !emptyLabel) {
      unnamed_ << where + ": " + line.trimmed();
      line += "   <-- UNNAMED";
    }
    out_ << line << "\n";
    for (int i = 0; i < face->childCount(); ++i) node(face->child(i), depth + 1, where);
  }

  QString text_;
  QTextStream out_{&text_};
  QStringList unnamed_;
};

TEST(AccessibilityDump, EveryWindowNamesEveryControlThatShows) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  main.show();
  Dump dump;
  dump.window("Main window, no game", &main);
  for (const auto& [title, name] : {std::pair{"Game menu", "mnuGame"}, std::pair{"Help menu", "mnuHelpMe"}}) {
    auto* menu = control<QMenu>(main, name);
    menu->popup(main.geometry().topLeft());
    dump.window(title, menu);
    menu->hide();
  }

  startGame(f, {{{"Ann", false, 0}, {"Cy", true, 3}}});
  BoardView& board = f.board();
  const int faces[6] = {1, 5, 3, 4, 6, 2};
  for (int i = 0; i < 6; ++i) board.showDie(i, faces[i]);
  board.showDie(10, 5);
  board.setMarkerVisible(0, true);
  board.setMarkerVisible(1, true);
  board.setStatus("Roll, select, or pass the dice.");
  board.setTurnScore(150);
  dump.window("Main window, a turn in play", &main);
  if (QWidget* pad = libraryWindow("scorepad_win")) dump.window("Scorepad", pad);

  f.optionsPanel().cmdOptions_Click();
  dump.window("Main window, the options panel open", &main);
  f.optionsPanel().ARCmdCancelOptions_Click();

  {
    DialogScript dialogs;
    dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
      dump.window("New game dialog", &d);
      d.cmdCancel_Click();
    });
    f.flow().mnuNewGame_Click();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
      dump.window("High Rollers", &d);
      d.accept();
    });
    main.cmdHighRollers_Click();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmWelcome>([&](FrmWelcome& d) {
      dump.window("Welcome window", &d);
      d.accept();
    });
    f.showWelcome();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    FrmViewHRListYN prompt(main, f.settings(),
                           "Ann\xC2\xA4"
                           "3\xC2\xA4turn");
    prompt.Form_Load();
    prompt.show();
    dump.window("Way to go prompt", &prompt);
  }
  {
    FrmCongrats congrats(main, "Ann", f.pacer, f.sounds());
    congrats.Form_Load();
    congrats.show();
    dump.window("Congratulations", &congrats);
  }
  {
    FrmCustomizeSounds sounds(&main, f.settings(), f.sounds(), f.prompts);
    sounds.Form_Load();
    sounds.show();
    dump.window("Customize Sounds", &sounds);
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmStatistics>([&](FrmStatistics& d) {
      dump.window("Statistics", &d);
      d.reject();
    });
    control<QAction>(main, "mnuStatistics")->trigger();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmHistory>([&](FrmHistory& d) {
      dump.window("History", &d);
      d.reject();
    });
    control<QAction>(main, "mnuHistory")->trigger();
    EXPECT_TRUE(dialogs.finished());
  }
  onWindow("about_win", [&](QWidget* window) {
    dump.window("About", window);
    buttonOf(window, "Credits")->click();
  });
  onWindow("credits_win", [&](QWidget* window) {
    dump.window("Credits", window);
    buttonOf(window, "Okay")->click();
  });
  control<QAction>(main, "mnuAbout")->trigger();

  const QString folder = QCoreApplication::applicationDirPath() + "/../test-artifacts";
  QDir().mkpath(folder);
  QFile file(folder + "/a11y-dump.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(dump.text().toUtf8());
  EXPECT_TRUE(dump.unnamed().isEmpty()) << dump.unnamed().join('\n').toStdString();
}

}  // namespace
}  // namespace tp::test
