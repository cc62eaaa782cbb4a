#pragma once

namespace platform {

// Values below 256 are Latin-1 characters: see KeyOf.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Up = 301,
  Down = 302,
  Right = 303,
  Left = 304,
  PageUp = 305,
  PageDown = 306,
  Home = 307,
  End = 308,
  LineHome = 309,  // Home and End of the numeric keypad
  LineEnd = 310,
  Insert = 311,
  KeypadDivide = 320,
  F1 = 331,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

constexpr Key KeyOf(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}

// A key with its modifiers: `Key::Escape`, `'+'`, `Ctrl('Z')`, `Shift(Key::F1)`.
struct KeyStroke {
  Key key = Key::None;
  bool shift = false;
  bool control = false;
  bool alt = false;

  constexpr KeyStroke() = default;
  constexpr KeyStroke(Key plain) : key(plain) {}
  constexpr KeyStroke(char character) : key(KeyOf(character)) {}

  friend constexpr bool operator==(KeyStroke, KeyStroke) = default;
};

constexpr KeyStroke Shift(KeyStroke stroke) {
  stroke.shift = true;
  return stroke;
}

constexpr KeyStroke Ctrl(KeyStroke stroke) {
  stroke.control = true;
  return stroke;
}

constexpr KeyStroke Alt(KeyStroke stroke) {
  stroke.alt = true;
  return stroke;
}

}  // namespace platform
