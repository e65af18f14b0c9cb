#pragma once
// The keys of the board (shell/frm_main_events.cpp) as the manual page and
// the README name them, for the documentation test.

namespace tp::test {

inline constexpr const char* kBoardKeys[] = {"F2",        "Shift+F2", "R",   "keypad 0", "P",   "keypad .",
                                             "1",         "6",        "H",   "F1",       "F10", "Alt+G",
                                             "Backspace", "Alt+H",    "Tab", "Esc",      "F3",  "F4"};
// The coach's key, which the software-centre data and the package name too.
inline constexpr const char* kCoachKey = "H";

}  // namespace tp::test
