/*
 * Takes each platform event to the object bound to its window. WinEventHandler finds that object
 * in the window's application data and guards it while HandleEvent turns the event into a call of
 * a handler. HandleCreate ties object and window together before OnCreate runs, and HandleDestroy
 * parts them after OnDestroy. An event for a window without an object is answered with
 * kUnboundWindow.
 */
#include "framework/assertion.h"
#include "framework/base_win.h"
#include "framework/task_win.h"
#include "framework/window_lifetime.h"

namespace varnolt {
namespace {

using platform::EventType;

MouseEvent MouseOf(const platform::Event& event) {
  return {FromPlatform(event.point), event.shift, event.control, event.button};
}

// The event's own shift and control states replace those in its key.
KeyStroke StrokeOf(const platform::Event& event) {
  KeyStroke stroke = event.key;
  stroke.shift = event.shift;
  stroke.control = event.control;
  return stroke;
}

}  // namespace

long WinEventHandler(platform::Window window, const platform::Event& event) {
  // The platform makes the task window itself, so its object can only be bound here.
  if (event.type == EventType::Create && window == platform::TaskWindow() && TheTaskWin) {
    platform::SetAppData(window, TheTaskWin->AppData());
  }
  BaseWin* object = BaseWin::FromWindow(window);
  if (!object) return kUnboundWindow;
  // A handler may bring about the destroy event, which releases the object while HandleEvent is
  // still running on it.
  const WindowGuard guard(*object);
  return object->HandleEvent(window, event);
}

BaseWin* BaseWin::FromWindow(platform::Window window) {
  const std::any data = platform::GetAppData(window);
  // This form of any_cast gives null instead of throwing when the data is empty, as Unbind leaves
  // it, or holds another type.
  BaseWin* const* object = std::any_cast<BaseWin*>(&data);
  return object ? *object : nullptr;
}

long BaseWin::HandleEvent(platform::Window window, const platform::Event& event) {
  switch (event.type) {
    case EventType::Create: HandleCreate(window); break;
    case EventType::Destroy: HandleDestroy(); break;
    case EventType::Focus: event.active ? OnFocusGained() : OnFocusLost(); break;
    case EventType::Size: OnSize(event.size.width, event.size.height); break;
    case EventType::Update: OnUpdate(FromPlatform(event.area)); break;
    case EventType::Close: OnClose(); break;
    case EventType::MouseDown: OnMouseDown(MouseOf(event)); break;
    case EventType::MouseUp: OnMouseUp(MouseOf(event)); break;
    case EventType::MouseMove: OnMouseMove(MouseOf(event)); break;
    case EventType::MouseDouble: OnMouseDouble(MouseOf(event)); break;
    case EventType::MouseLost: OnMouseLost(); break;
    case EventType::Char: OnChar(StrokeOf(event)); break;
    case EventType::VScroll: OnVScroll(event.scroll); break;
    case EventType::HScroll: OnHScroll(event.scroll); break;
    case EventType::Command:
      OnCommand({*this, static_cast<Command>(event.id)}, {event.shift, event.control});
      break;
    case EventType::Font: OnFont(event.font, static_cast<FontPart>(event.fontPart)); break;
    case EventType::Control: OnControl(event.id, event.info); break;
    case EventType::Timer: OnTimer(event.id); break;
    case EventType::Quit:
      // OnQuit hears of both kinds of quit event, but its answer counts only for a query.
      if (OnQuit(event.query) && event.query) platform::QuitOk();
      break;
    case EventType::Help: return OnHelp(event.helpKind, event.helpTopic);
  }
  return 0;
}

void BaseWin::HandleCreate(platform::Window window) {
  bound_ = window;
  SetWindow(window);
  Require(!created_, Assertion::CreatedTwice);
  OnCreate();
  // Comes after OnCreate, so that handler runs on an object that has its window but is not yet
  // marked as created.
  MarkCreated();
}

void BaseWin::HandleDestroy() {
  // The order matters: OnDestroy can still use the window, and Release comes last because the
  // object may be gone after it.
  OnDestroy();
  Unbind();
  WindowAllocator::Release(*this);
}

void BaseWin::Unbind() {
  // Only a create event sets bound_. An object merely given a window by SetWindow thus leaves the
  // binding of that window's real object alone.
  if (bound_) platform::SetAppData(bound_, {});
  bound_ = {};
  window_ = {};
  life_.reset();
}

}  // namespace varnolt
