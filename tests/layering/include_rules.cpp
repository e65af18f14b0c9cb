/*
 * Walks the source folders named in a rule table, pulls the #include lines out of their files with
 * a regular expression, and collects the ones that break the layering. The two tables give the
 * default policy. The outer scan picks files and passes each one, with its module's rule, to a
 * line scanner. That scanner resolves the included path and tests it for widget headers, then
 * private headers, then module order. Modules are told apart by the address of their rule, so one
 * rule vector has to serve the whole scan.
 */
#include "layering/include_rules.h"

#include <fstream>
#include <regex>

namespace tp::test {

namespace fs = std::filesystem;

const std::vector<ModuleRule>& moduleRules() {
  // The lists are not transitive: the scan looks only at the includer's own list. "game" lists
  // "pipcore", and "pipcore" lists "assets", yet a game file that includes an assets header is
  // reported.
  static const std::vector<ModuleRule> rules = {
      {"diagnostics", false, {"pipcore"}},
      {"pipcore", true, {"assets"}},
      {"platform", false, {"diagnostics", "pipcore"}},
      {"game", false, {"platform", "diagnostics", "pipcore"}},
      {"players", false, {"game", "platform", "diagnostics", "pipcore"}},
      {"settings", false, {"game", "platform", "diagnostics", "pipcore"}},
      {"scores", false, {"settings", "game", "platform", "diagnostics", "pipcore"}},
      {"journal", false, {"game", "platform", "diagnostics", "pipcore"}},
      {"history", false, {"journal", "game", "platform", "diagnostics", "pipcore"}},
      {"assets", false, {}},
      {"tools/lab", false, {"history", "journal", "players", "game", "platform", "diagnostics", "pipcore"}},
      {"shell",
       true,
       {"history", "journal", "scores", "settings", "players", "game", "platform", "diagnostics", "pipcore", "assets"}},
  };
  return rules;
}

const std::vector<PrivateHeader>& privateHeaders() {
  // The first includer of an entry is the one quoted in the violation text, so no includer list
  // may be empty.
  static const std::vector<PrivateHeader> headers = {
      {"settings/ini_info.h", {"settings"}},
      {"settings/ini_document.h", {"settings"}},
      {"settings/ini_digest.h", {"settings"}},
      {"settings/settings_text_cache.h", {"settings"}},
      // The program's owner of every part: no window reaches through it.
      {"shell/app.h", {"shell/app.cpp", "shell/main.cpp"}},
  };
  return headers;
}

namespace {

bool isSourceFile(const fs::path& p) {
  static const std::vector<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".in"};
  for (const auto& e : kExtensions)
    if (p.extension() == e) return true;
  return false;
}

// `path` lies in `folder` ("tools/lab" holds "tools/lab/lab.h", not "tools/labs/x.h").
bool inFolder(const fs::path& path, std::string_view folder) {
  // Compares whole path components, not characters. A path equal to `folder` also matches, which
  // lets the private header table name single files such as "shell/main.cpp".
  auto p = path.begin();
  for (const auto& part : fs::path(folder)) {
    if (p == path.end() || *p != part) return false;
    ++p;
  }
  return true;
}

// The module that holds `path` (relative to the root), or null.
const ModuleRule* moduleOf(const fs::path& path, const std::vector<ModuleRule>& rules) {
  const ModuleRule* best = nullptr;
  // The longest matching folder wins, so a nested module takes its files from the module around
  // it, whatever the order of the table.
  for (const auto& rule : rules)
    if (inFolder(path, rule.folder) && (!best || rule.folder.size() > best->folder.size())) best = &rule;
  return best;
}

bool isWidgetHeader(const std::string& header, const fs::path& widgetHeaders) {
  if (inFolder(header, "QtWidgets")) return true;
  if (header.empty() || (header[0] != 'Q' && header[0] != 'q')) return false;
  // With the error code, a failed lookup counts as "not a widget header" instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(widgetHeaders / header, ec);
}

// Where an include points inside the tree, relative to the root: written from
// the root ("game/board.h") or, with a leading "./" or "../", from the file.
fs::path includedPath(const std::string& header, const fs::path& file) {
  // From "shell/scores/zl.h", "../app.h" becomes "shell/app.h", the form the tables use.
  if (header.starts_with("./") || header.starts_with("../")) return (file.parent_path() / header).lexically_normal();
  return fs::path(header).lexically_normal();
}

// Why `relative` may not include the tree's header `included`; empty when it may.
std::string privateHeaderProblem(const fs::path& included, const fs::path& relative,
                                 const std::vector<PrivateHeader>& privates) {
  for (const PrivateHeader& p : privates) {
    if (included != fs::path(p.header)) continue;
    bool allowed = false;
    for (auto includer : p.includers) allowed = allowed || inFolder(relative, includer);
    if (!allowed) return std::string(p.header) + " is private to " + std::string(p.includers.front());
  }
  return {};
}

void scanFile(const fs::path& root, const fs::path& relative, const ModuleRule& module, const fs::path& widgetHeaders,
              const std::vector<ModuleRule>& rules, const std::vector<PrivateHeader>& privates,
              std::vector<IncludeViolation>& out) {
  // Anchored at the line start, so an #include behind "//" does not match. Group 2 is the header
  // without its quotes or brackets.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::ifstream in(root / relative);
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) continue;
    const std::string header = m[2];
    auto report = [&](std::string why) {
      out.push_back({relative.generic_string(), lineNumber, header, std::move(why)});
    };
    if (!module.widgets && isWidgetHeader(header, widgetHeaders)) {
      report("a Qt widget header below the windows");
      continue;
    }
    const fs::path included = includedPath(header, relative);
    // Comes before the module check because privacy also binds inside a module:
    // "shell/frm_welcome.cpp" may not include "shell/app.h". The `continue` keeps it to one
    // violation per include.
    if (std::string problem = privateHeaderProblem(included, relative, privates); !problem.empty()) {
      report(std::move(problem));
      continue;
    }
    const ModuleRule* target = moduleOf(included, rules);
    // No target means a system or library header, or a bare name like "y.h", which no rule covers.
    if (!target || target == &module) continue;
    bool allowed = false;
    for (auto below : module.mayInclude) allowed = allowed || below == target->folder;
    if (!allowed) report(std::string(module.folder) + "/ may not include " + std::string(target->folder) + "/");
  }
}

}  // namespace

std::vector<IncludeViolation> findLayeringViolations(const fs::path& sourceRoot, const fs::path& widgetHeaders,
                                                     const std::vector<ModuleRule>& rules,
                                                     const std::vector<PrivateHeader>& privates) {
  std::vector<IncludeViolation> out;
  for (const auto& rule : rules) {
    const fs::path folder = sourceRoot / rule.folder;
    // A module without a folder is skipped, so a small test tree need not hold them all.
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
      // Rules and reports both work on paths relative to the root.
      const fs::path relative = entry.path().lexically_relative(sourceRoot);
      // A nested module ("tools/lab" inside "tools") is scanned under its own rule.
      if (moduleOf(relative, rules) != &rule) continue;
      scanFile(sourceRoot, relative, rule, widgetHeaders, rules, privates, out);
    }
  }
  return out;
}

// Gives, for example, "scores/list.cpp:3: #include QLabel (a Qt widget header below the windows)".
std::string describe(const IncludeViolation& v) {
  return v.file + ":" + std::to_string(v.line) + ": #include " + v.header + " (" + v.why + ")";
}

}  // namespace tp::test
