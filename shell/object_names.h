#pragma once
// Each control of a window carries its name as its object name: the tests find
// the controls by it (findChild), as a window's widgets are private to it.

#include <QObject>
#include <initializer_list>
#include <utility>

namespace tp {

inline void setObjectNames(std::initializer_list<std::pair<QObject*, const char*>> named) {
  for (const auto& [control, name] : named) control->setObjectName(name);
}

}  // namespace tp
