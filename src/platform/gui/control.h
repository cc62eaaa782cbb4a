#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialog_template.h"
#include "platform/gui/event.h"

// Controls are windows: see window.h for their text, state, place, focus and scroll position. They
// report what the user does as Control events to their parent. Changes made by code send no event,
// except that edit fields always report gaining and losing the focus.

namespace platform {

// Null when the window has no such control.
Window GetControl(Window parent, Id id);
// In the template's order.
std::vector<Window> GetControls(Window parent);
int GetControlId(Window control);
// The control of the dialog that has the focus, or had it last.
Window GetFocusedControl(Window dialog);

// Adds one control to a window, at `rect` in pixels. CloseWindow takes it away.
Window CreateControl(Window parent, const DialogItem& item, const Rect& rect);

// A click does not change the mark: only these do.
void SetChecked(Window button, bool checked);
bool IsChecked(Window button);
void CheckRadioButton(Window button, std::span<const Window> group);

// Selects the bytes from `first` up to `last`, or to the end, of an edit field. It also gives the
// field the focus, unless the focus is on the move right now.
void SelectText(Window edit, int first, int last);

// For all three kinds of list. Indexes out of range are ignored.
inline constexpr int kListEnd = -1;
inline constexpr int kAllRows = -1;
inline constexpr int kNoRow = -1;

void ListAdd(Window list, int index, std::string_view text);  // or at kListEnd
void ListDelete(Window list, int index);
void ListClear(Window list);
int ListCount(Window list);
std::string ListText(Window list, int index);
std::vector<std::string> ListTexts(Window list);
// Selecting one row scrolls it into view.
void ListSelect(Window list, int index, bool select);  // or kAllRows
bool ListIsSelected(Window list, int index);
// In ascending order.
std::vector<int> ListSelection(Window list);
int ListFirstSelected(Window list);  // or kNoRow
void ListSetTop(Window list, int index);
int ListTop(Window list);
// No redrawing between these two.
void ListSuspend(Window list);
void ListResume(Window list);

// The object behind a custom control. The control owns it, and deletes it after it has closed and
// none of its calls is running.
class CustomHandler {
 public:
  virtual ~CustomHandler() = default;

  // Gets Create, Destroy, Size, Update, Timer and the mouse events, with moves also while no button
  // is held, a double click as a second MouseDown, and MouseLost. It draws on CanvasOf(its
  // control).
  virtual void OnEvent(const Event& event) = 0;
};

// Called when the control has its place and size, before its dialog gets Create.
using CustomFactory = std::function<std::unique_ptr<CustomHandler>(Window control)>;

// Registering a name again replaces its factory. Fails for an empty name or factory. A template's
// control of an unknown class is left out.
bool RegisterControlClass(std::string_view className, CustomFactory factory);
// Null for any other window.
CustomHandler* GetCustomHandler(Window control);

}  // namespace platform
