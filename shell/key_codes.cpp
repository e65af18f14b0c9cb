/*
 * Turns Qt key events into the virtual-key codes and modifier sums that the keyboard map works
 * with. A key with a known place is looked up by place first; if the place is not one of the
 * listed ones, or is 0, the Qt key decides.
 */
#include "shell/key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tp {

namespace {

// XKB key codes (the kernel's key numbers + 8) of the keys that go by place.
int codeOfPlace(quint32 place) {
  switch (place) {
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:  // top row 1-6
      // Places 10 to 15 run in step with the codes: place 12 gives 49 + 2 = 51, the code of the
      // digit 3.
      return vk::Key1 + static_cast<int>(place - 10);
    case 87: return vk::Numpad1;
    case 88: return vk::Numpad1 + 1;
    case 89: return vk::Numpad1 + 2;
    case 83: return vk::Numpad1 + 3;
    case 84: return vk::Numpad1 + 4;
    case 85: return vk::Numpad1 + 5;
    case 90: return vk::Numpad0;
    case 91: return vk::Decimal;
    default: return 0;
  }
}

bool platformGivesXkbKeycodes() {
  // Worked out once and kept, so the first call must come after the QGuiApplication exists.
  static const bool xkb = [] {
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform.startsWith("wayland");
  }();
  return xkb;
}

}  // namespace

int shiftCode(Qt::KeyboardModifiers modifiers) {
  // The flags are separate bits, so Ctrl+Alt gives 2 + 4 = 6; other modifiers, the keypad's
  // included, are dropped.
  return (modifiers & Qt::ShiftModifier ? shift::Shift : 0) | (modifiers & Qt::ControlModifier ? shift::Ctrl : 0) |
         (modifiers & Qt::AltModifier ? shift::Alt : 0);
}

quint32 keyPlace(const QKeyEvent& event) { return platformGivesXkbKeycodes() ? event.nativeScanCode() : 0; }

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 place) {
  if (place != 0) {
    if (const int code = codeOfPlace(place)) return code;
  }
  const bool keypad = modifiers & Qt::KeypadModifier;
  // Without a place, the digits go by what they type (a key sent straight to the window).
  if (place == 0 && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    // For 7 this gives 48 + 7 = 55 from the top row and 96 + 7 = 103 from the keypad.
    return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
  }
  switch (qtKey) {
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_F1: return vk::F1;
    case Qt::Key_F2: return vk::F2;
    case Qt::Key_F3: return vk::F3;
    case Qt::Key_F4: return vk::F4;
    case Qt::Key_F10: return vk::F10;
    case Qt::Key_G: return vk::KeyG;
    case Qt::Key_R: return vk::KeyR;
    case Qt::Key_H: return vk::KeyH;
    case Qt::Key_P: return vk::KeyP;
    case Qt::Key_Backspace: return vk::Back;
    // With NumLock off the keypad's 0 arrives as Insert and its decimal point as Delete. When
    // places are known, codeOfPlace has already dealt with both.
    case Qt::Key_Insert: return keypad && place == 0 ? vk::Numpad0 : 0;
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Delete: return keypad && place == 0 ? vk::Decimal : 0;
    default: return 0;
  }
}

}  // namespace tp
