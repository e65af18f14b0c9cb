// Every window of the game as a screen reader finds it, written out as
// test-artifacts/a11y-dump.txt: each control with its role, name,
// description, states and the keys of its action. A control that shows and
// has no name fails the test: a screen reader would say only its role.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QTextStream>

#include "support/app_fixture.h"
#include "support/every_window.h"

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
  Dump dump;
  visitEveryWindow(f, [&](const QString& title, QWidget& window) { dump.window(title, &window); });

  const QString folder = QCoreApplication::applicationDirPath() + "/../test-artifacts";
  QDir().mkpath(folder);
  QFile file(folder + "/a11y-dump.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(dump.text().toUtf8());
  EXPECT_TRUE(dump.unnamed().isEmpty()) << dump.unnamed().join('\n').toStdString();
}

}  // namespace
}  // namespace tp::test
