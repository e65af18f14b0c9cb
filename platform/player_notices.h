#pragma once
// What the parts below the windows tell the player about their files: a damaged
// settings or high score file set aside, a write that failed. These are no faults
// of the program, so they never become error reports; the program shows each in
// a message box (start-up gathers its own into one). Without a teller installed
// (the strategy lab, most tests) a notice goes nowhere.

#include <functional>
#include <string>

namespace tp {

using NoticeTeller = std::function<void(const std::string& text)>;

// Installs the teller (an empty one removes it).
void setNoticeTeller(NoticeTeller teller);

// Tells the player `text` through the installed teller.
void tellPlayer(const std::string& text);

}  // namespace tp
