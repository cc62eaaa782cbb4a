#include "platform/gui/qt/input.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

#include <QApplication>
#include <QWindow>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {
namespace {

constexpr int kLastLatin1 = 0xFF;

struct NamedKey {
  Key key;
  Qt::Key qtKey;
  bool keypad = false;
};

// The keypad's own keys come first; its others count as their twins.
constexpr NamedKey kNamedKeys[] = {
    {Key::LineHome, Qt::Key_Home, true},
    {Key::LineEnd, Qt::Key_End, true},
    {Key::KeypadDivide, Qt::Key_Slash, true},
    {Key::Backspace, Qt::Key_Backspace},
    {Key::Tab, Qt::Key_Tab},
    {Key::Tab, Qt::Key_Backtab},
    {Key::Enter, Qt::Key_Return},
    {Key::Enter, Qt::Key_Enter},
    {Key::Escape, Qt::Key_Escape},
    {Key::Delete, Qt::Key_Delete},
    {Key::Up, Qt::Key_Up},
    {Key::Down, Qt::Key_Down},
    {Key::Right, Qt::Key_Right},
    {Key::Left, Qt::Key_Left},
    {Key::PageUp, Qt::Key_PageUp},
    {Key::PageDown, Qt::Key_PageDown},
    {Key::Home, Qt::Key_Home},
    {Key::End, Qt::Key_End},
    {Key::Insert, Qt::Key_Insert},
};

Key KeyIn(const QKeyEvent& event) {
  const int code = event.key();
  const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
  for (const NamedKey& named : kNamedKeys) {
    if (named.qtKey == code && (onKeypad || !named.keypad)) return named.key;
  }
  if (code >= Qt::Key_F1 && code <= Qt::Key_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + code - Qt::Key_F1);
  }
  const QString text = event.text();
  if (text.size() == 1 && text[0].isPrint() && text[0].unicode() <= kLastLatin1) {
    return static_cast<Key>(text[0].unicode());
  }
  if (code <= 0 || code > kLastLatin1) return Key::None;
  const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
  return static_cast<Key>(shift ? code : QChar(code).toLower().unicode());
}

Qt::KeyboardModifiers ModifiersOf(KeyStroke stroke) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, stroke.shift);
  modifiers.setFlag(Qt::ControlModifier, stroke.control);
  modifiers.setFlag(Qt::AltModifier, stroke.alt);
  return modifiers;
}

constexpr quint32 kButtonMasks = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;

bool IsOnX() { return QGuiApplication::platformName() == "xcb"; }

// Qt hears no release that lands on another program, and goes on believing that the button is
// down; the X server's word on the buttons comes with each key.
bool IsButtonHeld(const QKeyEvent& key) {
  if (!IsOnX()) return QApplication::mouseButtons() != Qt::NoButton;
  return (key.nativeModifiers() & kButtonMasks) != 0;
}

// Without an event to tell, the X server is asked.
bool IsButtonHeldNow() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!IsOnX() || !x11) return QApplication::mouseButtons() != Qt::NoButton;
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_query_pointer_reply_t* pointer =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
  const bool held = pointer && (pointer->mask & kButtonMasks) != 0;
  std::free(pointer);
  return held;
}

class InputRouter : public QObject {
 public:
  Window trapper;
  // Whether the trap was made at a press, so that it lasts only while the buttons are down.
  bool gesture = false;
  bool waiting = false;

  // One override cursor shows both the wait cursor and the trapper's.
  void ShowOverride() {
    const bool wanted = waiting || trapper;
    if (wanted) {
      const QCursor cursor = waiting ? QCursor(Qt::WaitCursor) : ToCursor(GetCursor(trapper));
      overriding_ ? QApplication::changeOverrideCursor(cursor)
                  : QApplication::setOverrideCursor(cursor);
    } else if (overriding_) {
      QApplication::restoreOverrideCursor();
    }
    overriding_ = wanted;
  }

  // Ends the gesture under way as though it were called off: nothing is dropped.
  void CallOff() {
    if (!trapper || !gesture) return;
    const Window window = std::exchange(trapper, {});
    ShowOverride();
    DispatchEvent(window, {.type = EventType::MouseLost});
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (IsMouseEvent(*event)) return FilterMouse(*receiver, *static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::Expose) FilterExpose(*receiver);
    if (event->type() == QEvent::Close) return FilterClose(*receiver, *event);
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!receiver->isWidgetType() || (event->type() != QEvent::KeyPress && !shortcut)) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool held = IsButtonHeld(key);
    // The release went where we could not hear it.
    if (!held) CallOff();
    TaskPeer* task = TaskPeer::Current();
    const auto& widget = *static_cast<QWidget*>(receiver);
    if (!shortcut) return task && task->TakeKey(widget, StrokeOf(key), held);
    // Taken from the shortcuts, the key then comes as a press, and is refused there.
    if (!task || !task->HoldsKeys(widget, held)) return false;
    event->accept();
    return true;
  }

 private:
  // The desktop asks for the close, after a key of its own such as Alt+F4.
  static bool FilterClose(const QObject& receiver, QEvent& close) {
    const TaskPeer* task = TaskPeer::Current();
    if (!close.spontaneous() || !receiver.isWidgetType() || !task) return false;
    const auto& widget = static_cast<const QWidget&>(receiver);
    if (!task->IsInFrame(widget) || !IsButtonHeldNow()) return false;
    close.ignore();
    return true;
  }

  // A window that hides hears no release.
  void FilterExpose(const QObject& receiver) {
    if (!trapper || !receiver.isWindowType()) return;
    if (static_cast<const QWindow&>(receiver).isExposed()) return;
    const Peer* peer = FindPeer(trapper);
    const QWidget* view = peer ? peer->View() : nullptr;
    if (view && view->window()->windowHandle() == &receiver) CallOff();
  }

  // Each event comes to its top-level window first, and then to the widget that Qt picks.
  bool FilterMouse(const QObject& receiver, const QMouseEvent& event) {
    const bool release = event.type() == QEvent::MouseButtonRelease;
    if (!receiver.isWidgetType()) {
      // Once the widget that took the press has gone, Qt gives the release to none; the trapper
      // must hear that the last button is up all the same, and hear it once.
      releaseReported_ = trapper && release && event.buttons() == Qt::NoButton;
      if (releaseReported_) FindPeer(trapper)->View()->ReportMouse(event);
      return false;
    }
    if (release && std::exchange(releaseReported_, false)) return true;
    if (!trapper) return false;
    FindPeer(trapper)->View()->ReportMouse(event);
    return true;
  }

  bool overriding_ = false;
  bool releaseReported_ = false;
};

InputRouter& Router() { return PerConnection<InputRouter>(); }

}  // namespace

bool IsMouseEvent(const QEvent& event) {
  return event.type() >= QEvent::MouseButtonPress && event.type() <= QEvent::MouseMove;
}

KeyStroke StrokeOf(const QKeyEvent& event) {
  KeyStroke stroke = KeyIn(event);
  stroke.shift = event.modifiers().testFlag(Qt::ShiftModifier);
  stroke.control = event.modifiers().testFlag(Qt::ControlModifier);
  stroke.alt = event.modifiers().testFlag(Qt::AltModifier);
  return stroke;
}

QKeyCombination ToQt(KeyStroke stroke) {
  Qt::KeyboardModifiers modifiers = ModifiersOf(stroke);
  if (stroke.key == Key::Tab && stroke.shift) return modifiers | Qt::Key_Backtab;
  for (const NamedKey& named : kNamedKeys) {
    if (named.key != stroke.key) continue;
    return modifiers.setFlag(Qt::KeypadModifier, named.keypad) | named.qtKey;
  }
  const int code = static_cast<int>(stroke.key);
  if (stroke.key >= Key::F1) {
    return modifiers | static_cast<Qt::Key>(Qt::Key_F1 + code - static_cast<int>(Key::F1));
  }
  return modifiers | static_cast<Qt::Key>(QChar(code).toUpper().unicode());
}

void RouteInput() { qApp->installEventFilter(&Router()); }

Cursor GetCursor(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->cursor : kArrowCursor;
}

void SetCursor(Window window, Cursor cursor) {
  Peer* peer = FindPeer(window);
  if (!peer || !peer->ClientWidget() || peer->cursor == cursor) return;
  peer->cursor = cursor;
  peer->ClientWidget()->setCursor(ToCursor(cursor));
  Router().waiting = false;
  Router().ShowOverride();
}

void ShowWaitCursor() {
  // During a repaint it would only flicker.
  if (CanvasView::IsAnyUpdating()) return;
  if (Probe* probe = CurrentProbe()) probe->OnWaitCursor();
  if (std::exchange(Router().waiting, true)) return;
  Router().ShowOverride();
  PostCall([] {
    Router().waiting = false;
    Router().ShowOverride();
  });
}

// While a button is held the desktop keeps the pointer ours, so no grab is needed.
void TrapMouse(Window window) {
  const Peer* peer = FindPeer(window);
  if (!peer || !peer->View()) return;
  Router().trapper = window;
  Router().gesture = CanvasView::IsReportingPress();
  Router().ShowOverride();
}

void ReleaseMouse() {
  Router().trapper = {};
  Router().ShowOverride();
}

Window MouseTrapper() { return Router().trapper; }

}  // namespace platform
