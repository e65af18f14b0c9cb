// The layers of the source tree hold: nothing below the windows includes a Qt
// widget header or a window, no module includes one above it, and the private
// headers stay with their own (the settings file's reader and writer with the
// settings, the program's owner of its parts with start-up). The scan itself
// is checked on small trees of its own first.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layering/include_rules.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

std::vector<std::string> violationsIn(const TempFolder& tree) {
  std::vector<std::string> out;
  for (const auto& v : findLayeringViolations(tree.path(), TUMBLEPIP_QT_WIDGETS_HEADERS, moduleRules()))
    out.push_back(v.file + ":" + std::to_string(v.line));
  return out;
}

struct IncludeCase {
  const char* file;
  const char* text;
  bool allowed;
};

TEST(Layering, ScanTellsAllowedIncludesFromForbiddenOnes) {
  const std::vector<IncludeCase> cases = {
      // Widgets only in the windows and in the library's own windows.
      {"game/a.h", "#include <QWidget>\n", false},
      {"settings/b.cpp", "#include <QtWidgets/QLabel>\n", false},
      {"scores/c.cpp", "#include <QtWidgets>\n", false},
      {"diagnostics/d.cpp", "  #  include <QMessageBox>\n", false},
      {"platform/e.cpp", "#include <qwidget.h>\n", false},
      {"tools/lab/f.cpp", "#include <QApplication>\n", false},
      {"players/g.cpp", "#include <QString>\n#include <QImage>\n#include <vector>\n", true},
      {"pipcore/h.cpp", "#include <QDialog>\n", true},
      {"pipcore/toolkit/i.cpp", "#include <QWidget>\n#include \"pipcore/toolkit/j.h\"\n", true},
      {"shell/scores/k.cpp", "#include <QDialog>\n#include \"scores/high_scores.h\"\n", true},
      // No module includes one above it.
      {"scores/l.cpp", "#include \"shell/app.h\"\n", false},
      {"settings/m.h", "#include \"shell/scores/frm_high_rollers.h\"\n", false},
      {"pipcore/n.cpp", "#include \"shell/frm_main.h\"\n", false},
      {"pipcore/o.cpp", "#include \"game/services.h\"\n", false},
      {"platform/p.h", "#include \"game/services.h\"\n", false},
      {"game/q.h", "#include \"players/computer_players.h\"\n", false},
      {"players/r.cpp", "#include \"settings/setting_keys.h\"\n", false},
      {"diagnostics/s.cpp", "#include \"../shell/app.h\"\n", false},
      {"tools/lab/t.cpp", "#include \"shell/app.h\"\n", false},
      {"game/u.cpp", "#include \"platform/pacer.h\"\n#include \"diagnostics/trap.h\"\n", true},
      {"scores/v.cpp", "#include \"settings/game_settings.h\"\n#include \"game/game_state.h\"\n", true},
      {"tools/lab/w.cpp", "#include \"players/computer_players.h\"\n#include \"tools/lab/lab.h\"\n", true},
      {"shell/x.cpp", "#include \"scores/high_scores.h\"\n#include \"pipcore/pipcore.h\"\n", true},
      {"pipcore/y.cpp", "#include \"y.h\"\n// #include \"shell/app.h\" is only a comment here\n", true},
      // The application's state stays with the windows; the sound names lie below the settings.
      {"players/z.cpp", "#include \"shell/app_state.h\"\n", false},
      {"scores/za.cpp", "#include \"shell/app_state.h\"\n", false},
      {"game/zb.cpp", "#include \"settings/sound_events.h\"\n", false},
      {"settings/zc.h", "#include \"game/sound_names.h\"\n", true},
      {"shell/options/zd.cpp", "#include \"shell/app_state.h\"\n#include \"game/sound_names.h\"\n", true},
      // The settings file is read and written by the settings alone, whatever may include the settings.
      {"settings/ze.cpp", "#include \"settings/ini_info.h\"\n#include \"settings/ini_document.h\"\n", true},
      {"settings/zf.cpp", "#include \"settings/ini_digest.h\"\n#include \"settings/settings_text_cache.h\"\n", true},
      {"scores/zg.cpp", "#include \"settings/ini_info.h\"\n", false},
      {"shell/zh.cpp", "#include \"settings/ini_document.h\"\n", false},
      {"shell/options/zi.cpp", "#include \"settings/settings_text_cache.h\"\n", false},
      {"tools/lab/zj.cpp", "#include \"../../settings/ini_digest.h\"\n", false},
      {"journal/zk.cpp", "#include \"settings/ini_info.h\"\n", false},
      // A window is built from its parts: none reaches for the program that owns them.
      {"shell/app.cpp", "#include \"shell/app.h\"\n", true},
      {"shell/main.cpp", "#include \"shell/app.h\"\n", true},
      {"shell/frm_welcome.cpp", "#include \"shell/app.h\"\n", false},
      {"shell/options/options_panel.cpp", "#include \"shell/app.h\"\n", false},
      {"shell/scores/zl.h", "#include \"../app.h\"\n", false},
  };
  for (const auto& c : cases) {
    TempFolder tree;
    tree.write(c.file, c.text);
    const auto found = violationsIn(tree);
    EXPECT_EQ(found.empty(), c.allowed) << c.file << ": " << c.text;
  }
}

TEST(Layering, ScanNamesFileAndLineOfEachForbiddenInclude) {
  TempFolder tree;
  tree.write("scores/list.cpp", "#include \"scores/list.h\"\n\n#include <QLabel>\n#include \"shell/app.h\"\n");
  EXPECT_EQ(violationsIn(tree), (std::vector<std::string>{"scores/list.cpp:3", "scores/list.cpp:4"}));
}

TEST(Layering, SourceTreeKeepsItsLayers) {
  const auto violations = findLayeringViolations(TUMBLEPIP_SOURCE_DIR, TUMBLEPIP_QT_WIDGETS_HEADERS, moduleRules());
  for (const auto& v : violations) ADD_FAILURE() << describe(v);
  EXPECT_TRUE(violations.empty());
}

}  // namespace
}  // namespace tp::test
