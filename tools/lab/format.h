#pragma once
// Text appended to a string, for the lab's reports, in fmt's format syntax
// (checked against the arguments as the program compiles): no buffer of a
// fixed size, so nothing is ever cut off. A double given as "{}" is written in
// the shortest form that reads back as the same number, as JSON should carry it.

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <utility>

namespace tp::lab {

template <class... Args>
void append(std::string& out, fmt::format_string<Args...> format, Args&&... args) {
  fmt::format_to(std::back_inserter(out), format, std::forward<Args>(args)...);
}

}  // namespace tp::lab
