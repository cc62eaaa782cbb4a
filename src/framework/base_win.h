#pragma once

#include <any>
#include <memory>

#include "framework/abstract_win.h"
#include "framework/menu_item.h"

namespace varnolt {

struct Modifiers {
  bool shift = false;
  bool control = false;
};

struct MouseEvent {
  Point point;  // in client coordinates
  bool shift = false;
  bool control = false;
  MouseButton button = MouseButton::Left;
};

// What a font event changes.
enum class FontPart { Family = 0, Style = 1, Size = 2 };

// What WinEventHandler answers for a window without an object.
inline constexpr long kUnboundWindow = -1;

// The one handler of all windows and dialogs: it hands each event to the window's object.
long WinEventHandler(platform::Window window, const platform::Event& event);

// An object bound to one window, with an operation for each event. window_lifetime.h says who owns
// it.
class BaseWin : public AbstractWin {
 public:
  BaseWin() = default;
  BaseWin(const BaseWin&) = delete;
  BaseWin& operator=(const BaseWin&) = delete;
  ~BaseWin() override;

  // Null when the window has no object.
  static BaseWin* FromWindow(platform::Window window);

  platform::Window GetWindow() const override { return window_; }
  // Sends the object's calls, and its drawing, to another window, such as a printer page.
  void SetWindow(platform::Window window) { window_ = window; }
  std::string_view ClassName() const override { return "BaseWin"; }

  // True once OnCreate has returned.
  bool IsCreated() const { return created_; }
  // True after the destroy event. A handler that has run a dialog, or let events through, asks this
  // before it goes on.
  bool IsGone() const { return !life_; }

  Rect GetOuterRect() const;
  Rect GetClientRect() const;
  // Sets the window's font, and has its menus name it.
  void ApplyFont(const Font& font);
  // Repeats until platform::KillTimer; the id comes back in OnTimer.
  TimerId SetTimer(int milliseconds);

  // Made-up events. The object may have been deleted when these return.
  long DispatchEvent(const platform::Event& event);
  void SendCommand(Command tag);
  void SendClose();

  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnClose() { Close(); }
  // Returns whether it agrees. Unless it is only asked, the window closes.
  virtual bool OnQuit(bool query);
  virtual void OnFocusGained() {}
  virtual void OnFocusLost() {}
  virtual void OnUpdate(const Rect& /*area*/) {}
  virtual void OnSize(int /*width*/, int /*height*/) {}
  virtual void OnChar(KeyStroke /*stroke*/) {}
  virtual void OnMouseDown(const MouseEvent& /*mouse*/) {}
  virtual void OnMouseUp(const MouseEvent& /*mouse*/) {}
  virtual void OnMouseDouble(const MouseEvent& /*mouse*/) {}
  virtual void OnMouseMove(const MouseEvent& /*mouse*/) {}
  // The gesture that trapped the mouse was called off: its release will never come.
  virtual void OnMouseLost() {}
  // These two move the window's scroll bar by pages, and ignore the other actions.
  virtual void OnVScroll(ScrollInfo scroll);
  virtual void OnHScroll(ScrollInfo scroll);
  virtual void OnFont(const Font& font, FontPart /*part*/) { ApplyFont(font); }
  virtual void OnCommand(MenuItem /*item*/, Modifiers /*modifiers*/) {}
  virtual void OnTimer(TimerId /*timer*/) {}
  virtual long OnHelp(long /*kind*/, long /*topic*/) { return 0; }
  virtual void OnControl(int /*id*/, const ControlInfo& /*info*/) {}

 protected:
  void MarkCreated() { created_ = true; }
  // An object serves one window in its life.
  bool HasHadWindow() const { return created_ || bound_ || IsGone(); }
  // What a creation call hands the platform, along with WinEventHandler.
  std::any AppData() { return this; }
  // For destructors: closes a window that is still open, without a destroy event for the object.
  void AbandonWindow();

  // Calls the event's operation.
  virtual long HandleEvent(platform::Window window, const platform::Event& event);

 private:
  friend long WinEventHandler(platform::Window window, const platform::Event& event);
  friend class WindowAllocator;
  friend class WindowGuard;
  template <typename Window>
  friend class WindowRef;

  struct Life {};

  void HandleCreate(platform::Window window);
  void HandleDestroy();
  void Unbind();

  platform::Window window_;
  platform::Window bound_;  // the window whose events come here
  bool created_ = false;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();  // until the destroy event
  std::weak_ptr<BaseWin> self_;                            // when the allocator owns the object
};

}  // namespace varnolt
