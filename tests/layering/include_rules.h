#pragma once
// The layers of the source tree, as a table, and a scan of every #include
// against it. Modules sit in layers: a file may include its own module and
// the modules below it, never one above. Below the shell nothing draws: Qt
// widget headers belong to the windows (shell/) and to the library's own
// windows (pipcore/).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tp::test {

struct ModuleRule {
  std::string_view folder;                   // relative to the source root; "tools/lab" is one module
  bool widgets;                              // may include Qt widget headers
  std::vector<std::string_view> mayInclude;  // modules below it (its own is always allowed)
};

// Every module of the tree and what it may include.
const std::vector<ModuleRule>& moduleRules();

// A header that only some files may include, whatever their module's layer:
// the reader and writer of the settings file belong to the settings alone,
// and the program's owner of its parts (shell/app.h) to start-up alone.
struct PrivateHeader {
  std::string_view header;                  // relative to the source root
  std::vector<std::string_view> includers;  // folders or files that may include it
};

const std::vector<PrivateHeader>& privateHeaders();

struct IncludeViolation {
  std::string file;  // relative to the source root
  int line = 0;
  std::string header;  // as written
  std::string why;
};

// Scans the sources of every module in `rules` under `sourceRoot`. A header
// counts as a Qt widget header when it names the QtWidgets module or a file of
// `widgetHeaders` (the QtWidgets include folder).
// A header of `privates` included by any other file is a violation too.
std::vector<IncludeViolation> findLayeringViolations(const std::filesystem::path& sourceRoot,
                                                     const std::filesystem::path& widgetHeaders,
                                                     const std::vector<ModuleRule>& rules,
                                                     const std::vector<PrivateHeader>& privates = privateHeaders());

std::string describe(const IncludeViolation& violation);

}  // namespace tp::test
