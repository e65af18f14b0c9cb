#include "settings/file_names.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "diagnostics/trap.h"
#include "platform/file_io.h"
#include "settings/value_conversion.h"

namespace tp {

namespace {

std::string_view afterLastSeparator(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A path the file system can be asked about: not empty, no NUL byte (a stored
// value may hold one, and the system would silently cut the name there).
bool usablePath(std::string_view path) { return !path.empty() && path.find('\0') == std::string_view::npos; }

bool isRegularFile(std::string_view path) {
  if (!usablePath(path)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(path), ec) && !ec;
}

}  // namespace

std::string GetOnlyFileName(std::string_view flname) {
  return trapped(
      "Module1.GetOnlyFileName(flname)",
      [&] {
        const std::string_view name = afterLastSeparator(flname);
        return std::string(name.substr(0, name.find('.')));
      },
      flname);
}

std::string GetOnlyFileNamewExt(std::string_view flname) {
  return trapped(
      "Module1.GetOnlyFileNamewExt(flname)", [&] { return std::string(afterLastSeparator(flname)); }, flname);
}

bool PathExists(std::string_view path) {
  return trapped(
      "Module1.PathExists(path)", [&] { return isRegularFile(path); }, path);
}

int16_t ReadColourFile(std::string_view path) {
  return trapped(
      "Module1.ReadColourFile(path)",
      [&]() -> int16_t {
        // Only regular files: opening a FIFO or device named like a colour file would block.
        if (!isRegularFile(path)) return 0;
        const auto bytes = readWholeFile(std::string(path));
        if (!bytes) return 0;
        const auto number = numberAtStart(*bytes);
        if (!number) return 0;
        const double rounded = roundHalfEven(*number);
        // An out-of-range number would end the game at every start; treat it as no colour.
        if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) return 0;
        return static_cast<int16_t>(rounded);
      },
      path);
}

}  // namespace tp
