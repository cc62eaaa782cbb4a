#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/picture.h"

namespace platform {

class Canvas;

struct WindowStyle {
  bool sizable = true;
  bool closable = true;
  bool iconizable = true;
  bool hScrollBar = false;
  bool vScrollBar = false;
  bool maximized = false;
  bool hidden = false;
};

struct WindowShape {
  std::string title;
  Rect clientRect;  // in the document area; empty to have the window placed
  WindowStyle style;
  Picture icon;
};

// Opens a document window in the task window, with a fresh menu state of its own. Create, Size and
// Focus are sent inside the call. Null without a task window that has a document area.
Window CreateWindow(const WindowShape& shape, EventHandler handler, std::any appData = {});

// A frameless picture in the middle of the screen, above everything. It may be made before Run.
// A dialog that opens meanwhile goes clear of it, or in front of it where the two do not fit one
// above the other.
Window CreateSplash(Picture picture);

// Closes the dialogs, documents and bars that the window owns, then sends it Destroy. It may be
// called from the window's own handler.
void CloseWindow(Window window);

bool IsOpen(Window window);
WindowType GetWindowType(Window window);
Window GetParent(Window window);
std::any GetAppData(Window window);
void SetAppData(Window window, std::any appData);

// Hands a made-up event to the window's handler and returns its result; -1 without a handler.
long DispatchEvent(Window window, const Event& event);

// Stands for the whole screen in GetClientRect and TranslatePoint.
Window ScreenWindow();

// The active document window, also under a dialog; null when there is none.
Window GetFrontWindow();
// Activates a window, or gives a control the focus.
void SetFrontWindow(Window window);
// Front first.
std::vector<Window> DocumentWindows();

void ShowWindow(Window window, bool show = true);
bool IsVisible(Window window);
void EnableWindow(Window window, bool enable = true);
// False also for a control of a disabled window.
bool IsEnabled(Window window);
bool IsMaximized(Window window);
bool IsIconized(Window window);

// A control's title is its text. Lines of a multi-line edit field end in '\n' ("\r\n" is taken).
std::string GetTitle(Window window);
void SetTitle(Window window, std::string_view title);

// Its top left corner is 0, 0. The task window's leaves out the menu bar.
Rect GetClientRect(Window window);

// These two use the coordinates of what holds the window: a control's dialog or window, a bar's
// task window, a document's document area, else the screen. Bars and controls have no border.
Rect GetOuterRect(Window window);
void MoveWindow(Window window, const Rect& clientRect);

Point TranslatePoint(Window from, Window to, Point point);
Rect TranslateRect(Window from, Window to, const Rect& rect);

// For a window that has no canvas, or is closed, one that measures but draws nowhere. The
// reference is good until the running event has been handled, even if the window closes meanwhile.
Canvas& CanvasOf(Window window);
// Asks for an Update event; without a rectangle, for the whole client area.
void InvalidateRect(Window window, std::optional<Rect> area = std::nullopt);
// Sends the pending Update event, if any, and shows the result now.
void UpdateWindow(Window window);

// The font that the window's menus name as the current one.
void SetMenuFont(Window window, const Font& font);
Font GetMenuFont(Window window);

// Repeats until it is killed or its window closes.
TimerId SetTimer(Window window, int milliseconds);
void KillTimer(TimerId timer);

Cursor GetCursor(Window window);
void SetCursor(Window window, Cursor cursor);
// Shown until the program next takes events.
void ShowWaitCursor();

// Until it is released, all mouse events go to the window, and its cursor shows everywhere. A modal
// dialog releases it. A trap made at a press ends with MouseLost when its window hides, or when the
// buttons go up where the window cannot hear it.
void TrapMouse(Window window);
void ReleaseMouse();
Window MouseTrapper();

// Traps the mouse for as long as it lives.
class MouseTrap {
 public:
  explicit MouseTrap(Window window) : window_(window) { TrapMouse(window); }
  MouseTrap(const MouseTrap&) = delete;
  MouseTrap& operator=(const MouseTrap&) = delete;
  ~MouseTrap() {
    if (MouseTrapper() == window_) ReleaseMouse();
  }

 private:
  Window window_;
};

// One of a document window's two bars, or the window itself when it is a scroll-bar control.
enum class ScrollBar { Horizontal = 0, Vertical = 1, Control = 2 };

struct ScrollRange {
  int min = 0;
  int max = 0;

  friend constexpr bool operator==(ScrollRange, ScrollRange) = default;
};

// The thumb travels from min to max - proportion. A position is kept between min and max.
void SetScrollRange(Window window, ScrollBar bar, ScrollRange range);
ScrollRange GetScrollRange(Window window, ScrollBar bar);
void SetScrollProportion(Window window, ScrollBar bar, int proportion);
int GetScrollProportion(Window window, ScrollBar bar);
void SetScrollPos(Window window, ScrollBar bar, int position);
int GetScrollPos(Window window, ScrollBar bar);
// How many line steps one notch of the wheel sends; 3 at first.
void SetWheelLines(Window window, int lines);

}  // namespace platform
