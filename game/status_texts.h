/*
 * Holds the English source texts of the status line as compile-time views of string literals, so
 * they need no set-up and stay valid for the whole run. QT_TRANSLATE_NOOP only marks a literal for
 * the translation tools and yields it unchanged; the lookup happens when a text is shown, with the
 * English text as its key. Plain messages are single constants, afterUndo picks one by phase, and
 * the farkle announcement is a run of frames: the blinking ones, the typed ones, then the two
 * closing lines.
 */
#pragma once
// The status line's texts and the captions a turn shows. The main window shows them in the
// player's language (context "Status").

#include <array>
#include <string_view>

#include "game/turn_phase.h"
#include "platform/shown_text.h"

namespace tp::texts {

// The literal is also the translation key: after a change of even one character here, existing
// translations no longer match until they are updated too.
inline constexpr std::string_view kRolling = QT_TRANSLATE_NOOP("Status", "Rolling...");
inline constexpr std::string_view kRollTheDice = QT_TRANSLATE_NOOP("Status", "Roll the dice.");
inline constexpr std::string_view kSelectDice = QT_TRANSLATE_NOOP("Status", "Select Dice.");
inline constexpr std::string_view kSelectOrPass = QT_TRANSLATE_NOOP("Status", "Select Dice or Pass Dice.");
inline constexpr std::string_view kHotDice = QT_TRANSLATE_NOOP("Status", "All dice score - You must roll.");
inline constexpr std::string_view kRollOrPass = QT_TRANSLATE_NOOP("Status", "Roll or pass the dice.");
inline constexpr std::string_view kSelectOrRoll = QT_TRANSLATE_NOOP("Status", "Select dice or roll.");
inline constexpr std::string_view kRollSelectOrPass = QT_TRANSLATE_NOOP("Status", "Roll, select, or pass the dice.");

// After an undo, by the restored phase; empty for any other phase.
constexpr std::string_view afterUndo(Phase phase) {
  // The undo texts are whole sentences of their own, not a message above with a suffix added, so
  // each can be translated as one piece. With no default label, a compiler can warn when a new
  // Phase has no case; Phase::none leaves the switch and gets the empty text.
  switch (phase) {
    case Phase::r: return QT_TRANSLATE_NOOP("Status", "Roll the dice. (Undo)");
    case Phase::s: return QT_TRANSLATE_NOOP("Status", "Select Dice. (Undo)");
    case Phase::p: return QT_TRANSLATE_NOOP("Status", "Pass The Dice. (Undo)");
    case Phase::sp: return QT_TRANSLATE_NOOP("Status", "Select Dice or Pass Dice. (Undo)");
    case Phase::rp: return QT_TRANSLATE_NOOP("Status", "Roll or pass the dice. (Undo)");
    case Phase::rs: return QT_TRANSLATE_NOOP("Status", "Select dice or roll. (Undo)");
    case Phase::rsp: return QT_TRANSLATE_NOOP("Status", "Roll, select, or pass the dice. (Undo)");
    case Phase::none: break;
  }
  return "";
}

// The farkle announcement. Only whole lines are translated: a typed part shows as much of
// the translated last line.
inline constexpr std::array<std::string_view, 7> kFarkleBlink = {
    QT_TRANSLATE_NOOP("Status", "FARKLE !!!"), "", "FARKLE !!!", "", "FARKLE !!!", "", "FARKLE !!!"};
// Each entry is a beginning of kFarkleEnd1, one letter longer than the entry before; a space comes
// together with the letter after it, so "Passing" is followed by "Passing t". A new wording of the
// closing line needs these parts changed with it. The size is fixed at 13: a missing entry would
// compile and leave an empty text at the end.
inline constexpr std::array<std::string_view, 13> kFarkleTyping = {"FARKLE - P",
                                                                   "FARKLE - Pa",
                                                                   "FARKLE - Pas",
                                                                   "FARKLE - Pass",
                                                                   "FARKLE - Passi",
                                                                   "FARKLE - Passin",
                                                                   "FARKLE - Passing",
                                                                   "FARKLE - Passing t",
                                                                   "FARKLE - Passing th",
                                                                   "FARKLE - Passing the",
                                                                   "FARKLE - Passing the d",
                                                                   "FARKLE - Passing the di",
                                                                   "FARKLE - Passing the dic"};
// Completes the word that the last typed part leaves at "dic".
inline constexpr std::string_view kFarkleEnd1 = QT_TRANSLATE_NOOP("Status", "FARKLE - Passing the dice");
// Differs from kFarkleEnd1 by the full stop alone, yet is a separate key and needs its own
// translation.
inline constexpr std::string_view kFarkleEnd2 = QT_TRANSLATE_NOOP("Status", "FARKLE - Passing the dice.");

}  // namespace tp::texts
