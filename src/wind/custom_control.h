#pragma once

#include <optional>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/window.h"

namespace varnolt {

// The bits of CustomControl::EventFlags.
enum EventFlag : unsigned {
  EvMouse = 0x0001,  // with every mouse event
  EvLeftDown = 0x0002,
  EvRightDown = 0x0004,
  EvLeftUp = 0x0008,
  EvRightUp = 0x0010,
  EvLeftDouble = 0x0020,
  EvRightDouble = 0x0040,
  EvClick = 0x0080,      // a left release inside the hot rectangle
  EvDragging = 0x0100,   // every event between the start and the end of a drag
  EvDragStart = 0x0200,  // the pointer has strayed from the press, with a button held
  EvDragEnd = 0x0800,    // the left release of a drag
};

// The bits of CustomControl::Modifiers.
enum Modifier : unsigned {
  ModInside = 1,  // the pointer is in the hot rectangle
  ModShift = 2,
  ModControl = 4,
};

// The object behind a custom control, which its window owns. It turns each mouse event into a word
// of flags, holds the mouse while a button is down, and then sends its parent a Control event, as a
// push button does; the parent reads from the object what happened.
class CustomControl : public platform::CustomHandler {
 public:
  explicit CustomControl(platform::Window window) : window_(window) {}

  // Of the last mouse event.
  unsigned EventFlags() const { return eventFlags_; }
  bool HasEvent(unsigned anyOf) const { return (eventFlags_ & anyOf) != 0; }
  unsigned Modifiers() const { return modifiers_; }
  bool HasModifier(Modifier modifier) const { return (modifiers_ & modifier) != 0; }
  platform::Point MousePoint() const { return point_; }

  // While the parent hears of it: the drag under way was called off, and nothing is dropped.
  bool IsDragCalledOff() const { return dragCalledOff_; }

  // A value kept for the parent.
  int UserData() const { return userData_; }
  void SetUserData(int value) { userData_ = value; }

  platform::Font GetFont() const;
  void SetFont(const platform::Font& font, bool redraw);

  platform::Window GetWindow() const { return window_; }
  platform::Rect ClientRect() const;
  // In the client coordinates of `relativeTo`; on the screen without one.
  platform::Rect WindowRect(platform::Window relativeTo = {}) const;
  void Move(const platform::Rect& rect);
  platform::Point ClientToScreen(platform::Point point) const;
  platform::Point ScreenToClient(platform::Point point) const;
  platform::Rect RectToScreen(const platform::Rect& rect) const;
  platform::Rect RectToClient(const platform::Rect& rect) const;

  void Invalidate();
  void InvalidateRect(const platform::Rect& rect);
  // Repaints now whatever is invalid.
  void Update();

  void OnEvent(const platform::Event& event) final;

 protected:
  // The hot rectangle of a left press at this point.
  virtual platform::Rect HitRect(platform::Point point) const;
  // Runs once the flags are set, and may clear some. Returns whether to tell the parent.
  virtual bool OnMouse() { return true; }
  // The mouse was taken away while a button was held, so its release will never be seen.
  virtual void OnMouseLost() {}
  virtual void OnSize() { Invalidate(); }
  virtual void Paint(platform::Canvas& /*canvas*/, const platform::Rect& /*invalid*/) {}

  void ClearEvents(unsigned flags) { eventFlags_ &= ~flags; }

 private:
  friend class DragGesture;

  void HandleMouse(const platform::Event& event);
  void ForgetLostButtons();
  std::optional<unsigned> ButtonFlags(const platform::Event& event) const;
  unsigned GestureFlags() const;
  bool HasStrayed() const;
  void TrackButtons();
  void NotifyParent() const;
  void NotifyDragCalledOff();
  bool IsButtonHeld() const { return leftHeld_ || rightHeld_; }

  platform::Window window_;
  platform::Rect hot_;
  platform::Point press_;
  platform::Point point_;
  unsigned eventFlags_ = 0;
  unsigned modifiers_ = 0;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  bool dragging_ = false;
  bool dragCalledOff_ = false;
  std::optional<platform::MouseTrap> trap_;
  int userData_ = 0;
};

// Reports the mouse and paints nothing.
class GenericControl final : public CustomControl {
 public:
  using CustomControl::CustomControl;

 private:
  void OnSize() override {}
};

// Makes the kit's classes known by their names. Call it before a dialog that uses one is made.
void RegisterCustomClasses();

// Null when the dialog has no such item, or the item is of another class.
template <typename ControlClass = CustomControl>
ControlClass* ControlOfDialogItem(platform::Window dialog, platform::Id id) {
  return dynamic_cast<ControlClass*>(platform::GetCustomHandler(platform::GetControl(dialog, id)));
}

}  // namespace varnolt
