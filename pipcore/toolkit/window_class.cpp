#include "pipcore/toolkit/window_class.h"

#include <set>
#include <string>

namespace tp::pipcore {

namespace {
std::set<std::string>& registered() {
  // Built on first use, so it does not depend on the initialisation order of other statics.
  static std::set<std::string> names;
  return names;
}
}  // namespace

int RegisterWindowClass(const char* className) { return registered().insert(className).second ? 0 : kRegisterFailed; }

void UnregisterWindowClass(const char* className) { registered().erase(className); }

bool isWindowClassRegistered(const char* className) { return registered().count(className) != 0; }

}  // namespace tp::pipcore
