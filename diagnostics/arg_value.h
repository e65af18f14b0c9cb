#pragma once
// One argument value as the error report lists it: the report writes numbers,
// Booleans and texts by their kind (6, True, 'Player 1'), so the kind travels along.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "diagnostics/bounded_text.h"

namespace tp {

struct ArgValue {
  enum class Kind { Missing, Empty, Null, Integer, Floating, Boolean, Text, Date, Array, Object };
  Kind kind = Kind::Missing;
  int64_t integer = 0;
  double floating = 0;
  bool boolean = false;
  std::string text;  // Text and Date values, and the type name of an Object

  static ArgValue missing() { return {}; }
  // A text value is cut to a bounded length when it is taken: the report never
  // holds more of it, and a huge value is not copied whole.
  static ArgValue ofText(std::string_view s) {
    ArgValue v;
    v.kind = Kind::Text;
    v.text = boundedText(s);
    return v;
  }
  static ArgValue ofObject(std::string_view typeName) {
    ArgValue v;
    v.kind = Kind::Object;
    v.text = typeName;
    return v;
  }
};

inline ArgValue argValue(bool b) {
  ArgValue v;
  v.kind = ArgValue::Kind::Boolean;
  v.boolean = b;
  return v;
}
inline ArgValue argValue(std::string_view s) { return ArgValue::ofText(s); }
inline ArgValue argValue(const std::string& s) { return ArgValue::ofText(s); }
inline ArgValue argValue(const char* s) {
  if (s) return ArgValue::ofText(s);
  ArgValue v;
  v.kind = ArgValue::Kind::Null;
  return v;
}
inline ArgValue argValue(const ArgValue& v) { return v; }

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) ArgValue argValue(T x) {
  ArgValue v;
  v.kind = ArgValue::Kind::Integer;
  v.integer = static_cast<int64_t>(x);
  return v;
}
template <std::floating_point T>
ArgValue argValue(T x) {
  ArgValue v;
  v.kind = ArgValue::Kind::Floating;
  v.floating = static_cast<double>(x);
  return v;
}
template <class T>
requires std::is_enum_v<T> ArgValue argValue(T x) { return argValue(static_cast<std::underlying_type_t<T>>(x)); }
template <class T>
ArgValue argValue(const std::vector<T>&) {
  ArgValue v;
  v.kind = ArgValue::Kind::Array;
  return v;
}

}  // namespace tp
