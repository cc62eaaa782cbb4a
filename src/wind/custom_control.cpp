/*
 * Gives controls their window geometry and turns raw mouse events into presses, clicks and drags.
 * HandleMouse stores the flags, modifiers and point of the current event in fields, lets the
 * subclass judge them in OnMouse, then updates the held buttons and notifies the parent if OnMouse
 * asked for it. The held and dragging states thus describe the time before the event until
 * TrackButtons has run.
 */
#include "wind/custom_control.h"

#include "platform/gui/application.h"

namespace varnolt {

using platform::EventType;

// The font is kept in the window's canvas, not in the control.
platform::Font CustomControl::GetFont() const { return platform::CanvasOf(window_).Tools().font; }

void CustomControl::SetFont(const platform::Font& font, bool redraw) {
  platform::CanvasOf(window_).SetFont(font);
  if (redraw) Invalidate();
}

platform::Rect CustomControl::ClientRect() const { return platform::GetClientRect(window_); }

platform::Rect CustomControl::WindowRect(platform::Window relativeTo) const {
  if (!relativeTo) return RectToScreen(ClientRect());
  return platform::TranslateRect(window_, relativeTo, ClientRect());
}

void CustomControl::Move(const platform::Rect& rect) { platform::MoveWindow(window_, rect); }

platform::Point CustomControl::ClientToScreen(platform::Point point) const {
  return platform::TranslatePoint(window_, platform::ScreenWindow(), point);
}

platform::Point CustomControl::ScreenToClient(platform::Point point) const {
  return platform::TranslatePoint(platform::ScreenWindow(), window_, point);
}

platform::Rect CustomControl::RectToScreen(const platform::Rect& rect) const {
  return platform::TranslateRect(window_, platform::ScreenWindow(), rect);
}

platform::Rect CustomControl::RectToClient(const platform::Rect& rect) const {
  return platform::TranslateRect(platform::ScreenWindow(), window_, rect);
}

void CustomControl::Invalidate() { platform::InvalidateRect(window_); }

void CustomControl::InvalidateRect(const platform::Rect& rect) {
  platform::InvalidateRect(window_, rect);
}

void CustomControl::Update() { platform::UpdateWindow(window_); }

platform::Rect CustomControl::HitRect(platform::Point /*point*/) const { return ClientRect(); }

void CustomControl::OnEvent(const platform::Event& event) {
  switch (event.type) {
    case EventType::Size: return OnSize();
    case EventType::Update: {
      platform::Canvas& canvas = platform::CanvasOf(window_);
      const platform::ToolsGuard guard(canvas);
      return Paint(canvas, event.area);
    }
    case EventType::MouseDown:
    case EventType::MouseDouble:
    case EventType::MouseUp:
    case EventType::MouseMove: return HandleMouse(event);
    case EventType::MouseLost: return ForgetLostButtons();
    default: return;
  }
}

void CustomControl::HandleMouse(const platform::Event& event) {
  // Held buttons that have lost their trap are dropped first, or this event would be judged
  // against a stale state.
  ForgetLostButtons();
  const std::optional<unsigned> buttons = ButtonFlags(event);
  // An ignored event leaves the fields of the last one untouched.
  if (!buttons) return;

  eventFlags_ = EvMouse | *buttons;
  point_ = event.point;
  if (HasEvent(EvLeftDown)) {
    // The area is fixed by the left press, and later moves and the release are compared with it.
    hot_ = HitRect(point_);
    press_ = point_;
  }
  modifiers_ = 0;
  if (event.shift) modifiers_ |= ModShift;
  if (event.control) modifiers_ |= ModControl;
  if (hot_.Contains(point_)) modifiers_ |= ModInside;
  // Comes last because it reads the event flags and ModInside set above.
  eventFlags_ |= GestureFlags();

  const bool notify = OnMouse();
  // The mouse is let go first: the parent may answer a release with a dialog.
  TrackButtons();
  if (notify) NotifyParent();
}

void CustomControl::ForgetLostButtons() {
  // While a button is held this window should be the trapper; if it isn't, the release may never
  // arrive here.
  if (!IsButtonHeld() || platform::MouseTrapper() == window_) return;
  leftHeld_ = rightHeld_ = dragging_ = false;
  trap_.reset();
  OnMouseLost();
}

// Nothing for an event to ignore: a press of a held button, or a release of one that is not.
std::optional<unsigned> CustomControl::ButtonFlags(const platform::Event& event) const {
  // Zero rather than nothing, so a move is still handled and can start or continue a drag.
  if (event.type == EventType::MouseMove) return 0;
  if (event.button == platform::MouseButton::Middle) return std::nullopt;
  const bool left = event.button == platform::MouseButton::Left;
  const bool release = event.type == EventType::MouseUp;
  if (release != (left ? leftHeld_ : rightHeld_)) return std::nullopt;

  if (release) return left ? EvLeftUp : EvRightUp;
  if (event.type == EventType::MouseDown) return left ? EvLeftDown : EvRightDown;
  // A double press also counts as a plain one, so code that looks only for EvLeftDown sees it too.
  return left ? EvLeftDown | EvLeftDouble : EvRightDown | EvRightDouble;
}

unsigned CustomControl::GestureFlags() const {
  if (HasEvent(EvLeftUp)) {
    // A release inside the pressed area after a drag carries both EvClick and EvDragEnd.
    return (HasModifier(ModInside) ? EvClick : 0U) | (dragging_ ? EvDragEnd : 0U);
  }
  if (dragging_) return EvDragging;
  // On the press itself no button counts as held yet, so a drag starts with a later move at the
  // earliest.
  return IsButtonHeld() && HasStrayed() ? EvDragStart : 0U;
}

bool CustomControl::HasStrayed() const {
  const platform::Size slack = platform::GetSystemMetrics().doubleClick;
  // The negative inset grows an empty rectangle around the press: a slack of 4 lets a press at x =
  // 100 wander between about 96 and 104.
  return !platform::Rect::At(press_, {}).Inset(-slack.width, -slack.height).Contains(point_);
}

void CustomControl::TrackButtons() {
  if (HasEvent(EvLeftDown | EvLeftUp)) leftHeld_ = HasEvent(EvLeftDown);
  if (HasEvent(EvRightDown | EvRightUp)) rightHeld_ = HasEvent(EvRightDown);
  // EvDragStart is reported once, since `dragging_` turns the following moves into EvDragging.
  if (HasEvent(EvDragStart | EvDragEnd)) dragging_ = HasEvent(EvDragStart);
  if (!IsButtonHeld()) {
    // The trap lasts until both buttons are up; a second press keeps the existing one.
    trap_.reset();
  } else if (!trap_) {
    trap_.emplace(window_);
  }
}

void CustomControl::NotifyDragCalledOff() {
  // No mouse event lies behind this notice, so flags from the last one are cleared. The parent
  // must read the called-off state during the call, as it is reset right after.
  eventFlags_ = EvMouse;
  modifiers_ = 0;
  dragCalledOff_ = true;
  NotifyParent();
  dragCalledOff_ = false;
}

void CustomControl::NotifyParent() const {
  // The event carries just the control's id; the flags and the point remain in the control's own
  // fields.
  platform::DispatchEvent(platform::GetParent(window_),
                          {.type = EventType::Control,
                           .id = platform::GetControlId(window_),
                           .info = {.type = platform::WindowType::PushButton}});
}

}  // namespace varnolt
