#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"

namespace platform {

// For GoogleTest's messages.
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

// What is held down during a mouse action.
struct Held {
  bool shift = false;
  bool control = false;
  MouseButton button = MouseButton::Left;
};

// One dialog, as its user sees and works it. Working a control that is missing, hidden or disabled
// fails the test. Every action returns after the program has reacted.
class DialogDriver {
 public:
  explicit DialogDriver(Window dialog) : dialog_(dialog) {}

  Window GetWindow() const { return dialog_; }
  int TemplateId() const { return GetDialogId(dialog_); }
  std::string Title() const { return GetTitle(dialog_); }
  bool IsOpen() const { return platform::IsOpen(dialog_); }
  // The text of a note or a question.
  std::string Message() const { return Text(kMessageTextId); }
  // The texts of all visible controls, a line each.
  std::string AllText() const;

  Window Control(Id id) const;
  // The controls that the user could work now: visible, enabled, and no mere text or picture.
  std::vector<Window> UsableControls() const;
  int FocusedId() const { return GetControlId(GetFocusedControl(dialog_)); }
  // The ids of the push buttons that show the frame of the default.
  std::vector<int> DefaultButtons() const;
  std::string Text(Id id) const { return GetTitle(Control(id)); }
  std::string SelectedText(Id edit) const;
  bool IsChecked(Id id) const { return platform::IsChecked(Control(id)); }
  bool IsEnabled(Id id) const { return platform::IsEnabled(Control(id)); }
  bool IsVisible(Id id) const { return platform::IsVisible(Control(id)); }
  std::vector<std::string> Rows(Id list) const { return ListTexts(Control(list)); }
  int SelectedRow(Id list) const { return ListFirstSelected(Control(list)); }
  int TopRow(Id list) const { return ListTop(Control(list)); }
  int ScrollPos(Id bar) const { return GetScrollPos(Control(bar), ScrollBar::Control); }
  // Controls that overlap, stick out of the dialog or cut their text off, a sentence each.
  std::vector<std::string> LayoutFaults() const;

  void Click(Id id) const;
  void Ok() const { Click(kOkId); }
  void Cancel() const { Click(kCancelId); }
  // Clicks into the field, selects all, and types over it.
  void SetText(Id edit, std::string_view text) const;
  // Of any kind of list.
  void ClickRow(Id list, int row, Held held = {}) const;
  void ClickRow(Id list, std::string_view text, Held held = {}) const;
  void DoubleClickRow(Id list, int row) const;
  void DoubleClickRow(Id list, std::string_view text) const;
  void Scroll(Id bar, ScrollAction action, int position = 0) const;
  // In the colour chooser: types the colour in.
  void PickColor(Color color) const;
  // Picks it, and adds it to the custom colours.
  void AddCustomColor(Color color) const;
  // To the control that has the focus.
  void Press(KeyStroke stroke) const;
  void Type(std::string_view text) const;
  void ClickCloseBox() const;

 private:
  Window dialog_;
};

// Works the program as a person does, through real input events. Make one before anything else in
// a test: it connects to an off-screen display of 1600 by 1200, unless QT_QPA_PLATFORM names
// another. While it lives, timers stand still until AdvanceTime, and help files are not opened.
// Every action returns after the program has reacted and repainted.
//
//   driver.OnDialog([](DialogDriver& dialog) {
//     dialog.SetText(kName, "memo");
//     dialog.Ok();
//   });
//   driver.PickMenu(Command::Model);
class Driver {
 public:
  using DialogScript = std::function<void(DialogDriver&)>;

  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  // Fails the test for scripts that never ran and assertions not taken, and calls CloseAll.
  ~Driver();

  // Scripts

  // Answers the next modal dialog. Scripts run in the order queued, but those queued by a script go
  // before the rest. A dialog without a script, or left open by it, fails the test and is closed.
  void OnDialog(DialogScript script);
  // Answers the next modal dialog with one button.
  void AnswerDialog(Id button = kOkId);
  // Answers each modal dialog for which no script is queued; null to stop.
  void OnEveryDialog(DialogScript script);
  // Runs inside the event loop of the next Run, once the task window is up; if that is still open
  // afterwards, it is closed. Without such a script Run returns as soon as the task window is up,
  // and leaves it open for the test to work.
  void OnRunning(std::function<void()> script);
  // Closes every window, without asking it.
  void CloseAll();

  // The keyboard: to the top dialog, else to the task window.

  void Press(KeyStroke stroke);
  void Type(std::string_view text);

  // The mouse. Points are in the window's client coordinates, and the events go to whatever is
  // there on the screen, or to where the button went down.

  void MouseMove(Window window, Point point, Held held = {});
  void MouseDown(Window window, Point point, Held held = {});
  void MouseUp(Window window, Point point, Held held = {});
  void Click(Window window, Point point, Held held = {});
  void Click(Window window);  // in its middle
  void DoubleClick(Window window, Point point, Held held = {});
  // Presses, and moves there in a few steps. The button stays down until Drop.
  void BeginDrag(Window from, Point start, Window to, Point end, Held held = {});
  void Drop(Held held = {});
  void Drag(Window from, Point start, Window to, Point end, Held held = {});
  // Positive notches scroll down, or with Shift to the right.
  void Wheel(Window window, int notches, Held held = {});
  void Scroll(Window window, ScrollBar bar, ScrollAction action, int position = 0);
  bool CanScroll(Window window, ScrollBar bar) const;

  // Windows

  void ClickCloseBox(Window window);
  void Resize(Window window, Size client);
  void Maximize(Window window);
  void Iconize(Window window);
  void Restore(Window window);
  // The innermost modal dialog, else the newest modeless one that is no bar; or null.
  Window TopDialog() const;
  // An open dialog or bar by its template's id; or null.
  Window FindDialog(Id templateId) const;
  // An open document window by its title; or null.
  Window FindDocument(std::string_view title) const;
  Window Splash() const;
  // Whether the window asks to stay above the windows of other programs.
  bool StaysOnTop(Window window) const;

  // The menu bar, as it shows now

  // Opens the menus that lead to the item and clicks it. Fails the test if it is disabled.
  void PickMenu(Id tag);
  bool IsMenuEnabled(Id tag) const;
  bool IsMenuChecked(Id tag) const;
  std::string MenuText(Id tag) const;
  std::vector<std::string> MenuTitles() const;
  // On the screen, the middle of the title of the menu that leads to the item.
  Point MenuTitleOnScreen(Id tag) const;
  std::vector<int> EnabledMenuTags() const;
  // Whether a menu is open, or the bar has the keyboard.
  bool IsInMenu() const;
  // Whether Move or Size on a document's own menu has it follow the mouse. A click ends that, and
  // is spent on it.
  bool IsMovingADocument() const;

  // Time

  // Fires the timers that fall due, in order, without waiting.
  void AdvanceTime(int milliseconds);
  int RunningTimers() const;
  // Handles everything that is pending.
  void Settle();

  // What the program shows and does

  Color Pixel(Window window, Point point);
  // The client area's pixels, row by row.
  std::vector<Color> Pixels(Window window);
  // The device pixels of one logical pixel: `ratio` by `ratio` of them, row by row.
  struct DevicePixel {
    int ratio = 1;
    std::vector<Color> colors;

    // One colour throughout, or nothing: a blurred or misplaced edge.
    std::optional<Color> Uniform() const;
  };
  DevicePixel PixelOnDevice(Window window, Point point);
  // The colour in the middle of the window's icon, as its caption shows it.
  Color IconColor(Window window);
  // Saves a PNG file of the window with all that it holds.
  bool Screenshot(Window window, const std::string& path);
  // The cursor at the pointer's place.
  Cursor ShownCursor() const;
  // These return what happened since they were last called.
  int TakeBeeps();
  int TakeWaitCursors();
  std::vector<int> TakeAssertions();
  std::vector<HelpRequest> TakeHelpRequests();

 private:
  class Recorder;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace platform
