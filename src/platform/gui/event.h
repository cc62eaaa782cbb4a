#pragma once

#include <cstdint>
#include <functional>

#include "platform/gui/draw_tools.h"
#include "platform/gui/geometry.h"
#include "platform/gui/keys.h"
#include "platform/gui/window_type.h"

namespace platform {

// Names a window, a dialog, a control or a printer. Handles are never reused, and every call is
// harmless on a null handle and on that of a closed window.
struct Window {
  std::uint32_t handle = 0;

  explicit constexpr operator bool() const { return handle != 0; }
  friend constexpr bool operator==(Window, Window) = default;
};

enum class EventType {
  Create = 0,   // sent inside the call that creates the window, before it shows
  Destroy = 1,  // sent inside CloseWindow, while the window and its controls still answer
  Focus = 2,
  Size = 3,
  Update = 4,
  Close = 5,  // the user asks; the window stays unless its handler closes it
  MouseDown = 6,
  MouseUp = 7,
  MouseMove = 8,
  MouseDouble = 9,  // in place of the second MouseDown
  Char = 10,
  VScroll = 11,
  HScroll = 12,
  Command = 13,
  Font = 14,
  Control = 15,
  Timer = 16,
  Quit = 17,
  Help = 18,
  MouseLost = 19,  // the gesture that trapped the mouse is called off, and no release will come
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class ScrollAction {
  None = 0,
  LineUp = 1,
  LineDown = 2,
  PageUp = 3,
  PageDown = 4,
  Thumb = 5,
  ThumbTrack = 6,
};

// What the user asks of a scroll bar. The bar itself stays put until SetScrollPos moves it.
struct ScrollInfo {
  ScrollAction action = ScrollAction::None;
  int position = 0;  // for Thumb and ThumbTrack
};

// What the user did to a control.
struct ControlInfo {
  WindowType type = WindowType::PushButton;
  ScrollInfo scroll;
  bool focusChanged = false;  // of an edit field; false when its text changed
  bool gained = false;
  bool doubleClick = false;  // of a list
};

using TimerId = int;
inline constexpr TimerId kNoTimer = -1;

// Each type of event fills only its own fields.
struct Event {
  EventType type = EventType::Create;
  bool active = false;                     // Focus
  Size size;                               // Size: of the client area
  Rect area;                               // Update: drawing is clipped to it
  Point point;                             // mouse events: in client coordinates
  MouseButton button = MouseButton::Left;  // mouse events
  Key key = Key::None;                     // Char: with Ctrl, still the letter itself
  bool shift = false;                      // mouse events, Char, Command
  bool control = false;                    // mouse events, Char, Command
  ScrollInfo scroll;                       // VScroll, HScroll
  int id = 0;                              // Command: the tag; Control: its id; Timer: its id
  ControlInfo info;                        // Control
  Font font;                               // Font
  int fontPart = 0;                        // Font
  bool query = false;                      // Quit: only asks; agree with QuitOk
  long helpKind = 0;                       // Help
  long helpTopic = 0;                      // Help
};

// The result means something only to a caller of DispatchEvent.
using EventHandler = std::function<long(Window, const Event&)>;

}  // namespace platform
