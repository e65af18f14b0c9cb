#pragma once
// The keys of the main window's keyboard map as virtual-key codes. The dice
// keys go by their place on the keyboard, not by the character they type:
// the top-row keys 1 to 6 and the keypad's 1 to 6, 0 and decimal point act
// whatever the layout (AZERTY types "&" on the key of 1), the Shift state and
// NumLock. The other keys go by what they type.

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace tp {

namespace vk {
inline constexpr int Back = 8, Escape = 27, Key0 = 48, Key1 = 49, Key6 = 54, KeyG = 71, KeyH = 72, KeyP = 80;
inline constexpr int KeyR = 82, Numpad0 = 96, Numpad1 = 97, Numpad6 = 102, Decimal = 110, F1 = 112, F2 = 113, F3 = 114;
inline constexpr int F10 = 121;
inline constexpr int F4 = 115;
}  // namespace vk

// The Shift argument of the key and mouse handlers: the modifiers held, added.
namespace shift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}  // namespace shift

// The Shift argument for these modifiers.
int shiftCode(Qt::KeyboardModifiers modifiers);

// The key's place on the keyboard: its XKB key code on X11 and Wayland, 0 where
// the platform gives none (offscreen, keys sent by tests to a widget).
quint32 keyPlace(const QKeyEvent& event);

// The virtual-key code of a key (0 for keys the map does not use). `place` is
// the key's XKB key code, or 0 to go by the Qt key alone.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 place = 0);

}  // namespace tp
