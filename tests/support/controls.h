#pragma once
// The windows' controls as the tests reach them: by object name, as a
// window's widgets are private to it. A row of controls ("optNumPlayers0" to
// "optNumPlayers7") is reached by its name and index.

#include <QLabel>
#include <QObject>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

namespace tp {

// The child of `window` named `name`, as a T; a missing or other control fails the test.
template <class T>
T* control(const QObject& window, const char* name) {
  T* found = dynamic_cast<T*>(window.findChild<QObject*>(QString::fromLatin1(name)));
  if (!found) throw std::logic_error(std::string("the window has no control named ") + name);
  return found;
}

// Control `index` of a row: the child named `name` followed by the index.
template <class T>
T* controlAt(const QObject& window, const char* name, size_t index) {
  return control<T>(window, (std::string(name) + std::to_string(index)).c_str());
}

// The six markers above the rolling row, left to right.
inline std::array<QLabel*, 6> markers(const QObject& window) {
  std::array<QLabel*, 6> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = control<QLabel>(window, ("picMarker" + std::to_string(i)).c_str());
  return all;
}

}  // namespace tp
