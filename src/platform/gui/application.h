#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/menu_template.h"
#include "platform/gui/window.h"

namespace platform {

// The connection to the display. A program makes one first of all; while one exists, as under the
// window driver, another does nothing.
class Application {
 public:
  Application(int argc, char** argv);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

 private:
  bool connected_ = false;
};

struct TaskConfig {
  std::string baseName;  // names the program to the desktop, and its help file
  std::string appName;   // the caption of notes and questions
  std::string title;
  MenuBar menuBar;  // gains a Window menu before its last one, when there is a document area
  Picture icon;
  WindowStyle style;
  Rect clientRect;  // on the screen; empty for most of it
  // Without a document area the task window has a canvas and gets Update events.
  bool documentArea = true;
};

// Shows the task window, sends it Create and Size, and handles events until it has been closed.
void Run(const TaskConfig& config, EventHandler handler);

// Null while there is none.
Window TaskWindow();
std::string BaseName();

// With Wait, windows repaint and timers tick, but keys, clicks and close boxes are kept for later.
enum class UserInput { Take, Wait };

// Handles the pending events, of every window, and returns.
void ProcessEvents(UserInput input = UserInput::Take);
// Calls `call` when events are next taken.
void PostCall(std::function<void()> call);

// What happens when the desktop session ends: the task window is asked with a Quit query and, if it
// answers with QuitOk, told to quit. Returns whether it agreed.
bool RequestQuit();
void QuitOk();

// The part of the task window's client area that holds the documents; at first, all of it.
void SetDocumentArea(const Rect& area);
Rect GetDocumentArea();

enum class TileOrigin { TopLeft, Center };
// Tiles the picture behind the documents; no picture gives the plain colour.
void SetBackground(Picture tile, TileOrigin origin = TileOrigin::TopLeft);

// The commands of the Window menu.
void TileDocuments();
void CascadeDocuments();
void ArrangeIcons();

inline constexpr int kScreenDotsPerInch = 96;

struct SystemMetrics {
  Size cascadeStep;       // from one overlapping document window to the next
  Size border;            // of a document window
  int captionHeight = 0;  // of a document window, without the border
  Size scrollBar;         // a vertical bar's width and a horizontal bar's height
  Size doubleClick;       // how far the pointer may stray in a click
};
SystemMetrics GetSystemMetrics();

void Beep();

// Reports a broken precondition on standard error, and returns.
void Assert(bool failed, int code, std::string_view message = {});

}  // namespace platform
