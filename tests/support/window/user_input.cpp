/*
 * Plays the user's mouse and keyboard by handing events to Qt where those of the window system
 * come in, so that grabs, popups and double clicks work as they do for a person. One mouse record,
 * shared by the whole process, holds the pointer's place, the buttons that are down, the window
 * that was pressed and a clock for the events. Down, Move, Up and LetGo change this record first
 * and then send the event that fits it. Keys and mouse events are followed by Settle, so the
 * program has reacted when a function returns.
 */
#include "support/window/user_input.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/peer.h"
#include "platform/gui/qt/scroller.h"
#include "platform/gui/qt/task_peer.h"

namespace platform::user {
namespace {

// Posted events post further ones; this many rounds see the longest chain through.
constexpr int kSettleRounds = 4;
// Longer than any double click.
constexpr int kPauseMs = 1000;

// The position is in screen coordinates. The clock counts milliseconds and moves only with the
// events sent, so the speed of the machine cannot turn two clicks into a double click.
struct Mouse {
  QPoint position;
  Qt::MouseButtons buttons;
  // Turns null by itself when the window is destroyed, which a press can bring about.
  QPointer<QWindow> grabber;
  int clock = 0;
};

Mouse& TheMouse() {
  static Mouse mouse;
  return mouse;
}

Qt::MouseButton ButtonOf(Held held) {
  if (held.button == MouseButton::Left) return Qt::LeftButton;
  return held.button == MouseButton::Right ? Qt::RightButton : Qt::MiddleButton;
}

Qt::KeyboardModifiers ModifiersOf(Held held) {
  return (held.shift ? Qt::ShiftModifier : Qt::NoModifier) |
         (held.control ? Qt::ControlModifier : Qt::NoModifier);
}

// While a button is down, events go to the window where it went down, even if the pointer has left
// it. An open popup overrides that. The result is null for a widget whose window has no native one
// yet, and SendMouse then sends nothing.
QWindow* MouseTarget(const QWidget& widget) {
  const Mouse& mouse = TheMouse();
  const bool grabbed = mouse.buttons && mouse.grabber && !QApplication::activePopupWidget();
  return grabbed ? mouse.grabber.data() : widget.window()->windowHandle();
}

// The caller must have set the buttons to their state after the event: a press includes its own
// button, a release no longer does. Each event is one millisecond later than the last.
void SendMouse(QWindow* target, QEvent::Type type, Qt::MouseButton button, Held held) {
  Mouse& mouse = TheMouse();
  if (!target) return;
  qt_handleMouseEvent(target, target->mapFromGlobal(mouse.position), mouse.position, mouse.buttons,
                      button, type, ModifiersOf(held), ++mouse.clock);
  Settle();
}

// Activates the window first, unless a popup is open, which gets the keys instead.
void SendKey(QWidget& widget, QKeyCombination key, const QString& text) {
  const QPointer<QWidget> top = widget.window();
  if (!top->isActiveWindow() && !QApplication::activePopupWidget()) {
    top->activateWindow();
    Settle();
  }
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // Chosen anew for the release, because the press may have closed the popup or the window. If
    // nothing visible is left, the release is dropped.
    const QWidget* target = QApplication::activePopupWidget();
    if (!target) target = top;
    if (!target || !target->isVisible()) break;
    qt_handleKeyEvent(target->windowHandle(), type, key.key(), key.keyboardModifiers(), text);
  }
  Settle();
}

// A caption's menu runs a loop of its own inside the press, which no script could answer.
void DismissContextMenu() {
  if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

// Fills in the style option by hand, because QScrollBar keeps its own method for that protected.
// The result is in the bar's coordinates and empty if the part has no room.
QRect PartOf(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.state.setFlag(QStyle::State_Horizontal, bar.orientation() == Qt::Horizontal);
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = option.sliderValue = bar.value();
  option.pageStep = bar.pageStep();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

}  // namespace

void Settle() {
  for (int round = 0; round < kSettleRounds; ++round) QApplication::processEvents();
}

// The failure does not stop the test, so callers must check for null.
QWidget* WidgetOf(Window window) {
  const Peer* peer = FindPeer(window);
  QWidget* widget = peer ? peer->Widget() : nullptr;
  if (!widget) ADD_FAILURE() << "The window is not open.";
  return widget;
}

QPoint OnScreen(const QWidget& widget, QPoint point) { return widget.mapToGlobal(point); }

// For keys that come before Up, the value of the key doubles as its character. Delete and anything
// with Control send no text, or an edit field could insert it.
void Press(QWidget& widget, KeyStroke stroke) {
  const bool hasText = stroke.key < Key::Up && stroke.key != Key::Delete && !stroke.control;
  SendKey(widget, ToQt(stroke), hasText ? QString(QChar(static_cast<int>(stroke.key))) : QString());
}

// Goes by whole code points, so that a character beyond 16 bits is not split. Any key may close
// the widget, hence the check in each round.
void Type(QWidget& widget, std::string_view text) {
  const QPointer<QWidget> target = &widget;
  for (const char32_t character : ToQt(text).toUcs4()) {
    if (!target) return;
    if (character == '\n' || character == '\t') {
      Press(widget, character == '\n' ? Key::Enter : Key::Tab);
    } else {
      // Qt names letter keys by their capitals: both "a" and "A" send the key A, without Shift,
      // and differ in the text alone.
      const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
      SendKey(widget, key, QString::fromUcs4(&character, 1));
    }
  }
}

void Move(QWidget& widget, QPoint point, Held held) {
  TheMouse().position = point;
  SendMouse(MouseTarget(widget), QEvent::MouseMove, Qt::NoButton, held);
}

void Down(QWidget& widget, QPoint point, Held held, bool secondClick) {
  Mouse& mouse = TheMouse();
  // Chosen before the grabber changes, so that a second button goes to the window that holds the
  // first. The move below may destroy the window, which the pointer then notices.
  const QPointer<QWindow> target = MouseTarget(widget);
  // Qt would make up a move to the new place itself, with the button down already.
  if (mouse.position != point) Move(widget, point, held);
  // Sets this press apart from the click before it, or Qt would take the two for a double click.
  if (!secondClick) mouse.clock += kPauseMs;
  mouse.grabber = target;
  mouse.buttons |= ButtonOf(held);
  // Must be set before the press is sent, since the menu's own loop is what fires it.
  if (held.button == MouseButton::Right) QTimer::singleShot(0, DismissContextMenu);
  SendMouse(target, QEvent::MouseButtonPress, ButtonOf(held), held);
}

void Up(QWidget& widget, QPoint point, Held held) {
  Mouse& mouse = TheMouse();
  // Chosen while the button still counts as down, so that the release goes to the window that got
  // the press.
  const QPointer<QWindow> target = MouseTarget(widget);
  if (mouse.position != point) Move(widget, point, held);
  mouse.buttons &= ~ButtonOf(held);
  SendMouse(target, QEvent::MouseButtonRelease, ButtonOf(held), held);
}

// Does nothing for buttons that are up. Each is cleared before its release is sent: if the release
// opens a dialog, the recorder calls this again, and the button must not be released twice.
void LetGo(Held held) {
  Mouse& mouse = TheMouse();
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!mouse.buttons.testFlag(button)) continue;
    mouse.buttons &= ~button;
    // If the press has closed its window, Qt must still hear that the button is up.
    QWindow* target =
        mouse.grabber ? mouse.grabber.data() : QApplication::topLevelWindows().value(0);
    SendMouse(target, QEvent::MouseButtonRelease, button, held);
  }
}

// Ends with LetGo and not with Up, because the press may have destroyed the widget.
void Click(QWidget& widget, QPoint point, Held held) {
  Down(widget, point, held);
  LetGo(held);
}

// The second press skips the pause. From a clock of 0 and with the pointer in place, the first
// press is at 1001, its release at 1002 and the second press at 1003. If the first click closes or
// hides the widget, there is no second.
void DoubleClick(QWidget& widget, QPoint point, Held held) {
  const QPointer<QWidget> target = &widget;
  Click(widget, point, held);
  if (!target || !target->isVisible()) return;
  Down(widget, point, held, true);
  LetGo(held);
}

// Qt counts turns that scroll up as positive, hence the minus: 2 notches become -240. The event
// goes straight to the widget and leaves the recorded pointer where it is.
void Wheel(QWidget& widget, int notches, Held held) {
  const QPoint middle = widget.rect().center();
  QWheelEvent turn(middle, OnScreen(widget, middle), {},
                   {0, -notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                   ModifiersOf(held), Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &turn);
  Settle();
}

QPoint Pointer() { return TheMouse().position; }

void Scroll(Window window, ScrollBar bar, ScrollAction action, int position) {
  const Peer* peer = FindPeer(window);
  Scroller* scroller = peer ? peer->GetScroller(bar) : nullptr;
  ASSERT_TRUE(scroller && scroller->isEnabled()) << "There is no such scroll bar to work.";
  const HandlerScope scope;
  // Clicks the middle of the part, or triggers the same action directly when there is nothing to
  // click.
  const auto step = [scroller](QStyle::SubControl part, QScrollBar::SliderAction same) {
    const QRect place = PartOf(*scroller, part);
    // With the thumb at an end there is no groove to click.
    if (place.isEmpty() || scroller->minimum() == scroller->maximum()) {
      return scroller->triggerAction(same);
    }
    Click(*scroller, OnScreen(*scroller, place.center()));
  };
  switch (action) {
    case ScrollAction::LineUp:
      step(QStyle::SC_ScrollBarSubLine, QScrollBar::SliderSingleStepSub);
      break;
    case ScrollAction::LineDown:
      step(QStyle::SC_ScrollBarAddLine, QScrollBar::SliderSingleStepAdd);
      break;
    case ScrollAction::PageUp:
      step(QStyle::SC_ScrollBarSubPage, QScrollBar::SliderPageStepSub);
      break;
    case ScrollAction::PageDown:
      step(QStyle::SC_ScrollBarAddPage, QScrollBar::SliderPageStepAdd);
      break;
    default:
      // No pointer could hit every position exactly.
      scroller->setSliderDown(true);
      // Between the two setSliderDown calls this looks to the program like a dragged thumb, with
      // its press and release signals. Qt keeps the position within the bar's range.
      scroller->setSliderPosition(position);
      scroller->setSliderDown(false);
  }
  Settle();
}

// A maximized front window has its buttons in the menu bar, where a real click can reach them. Any
// other window gets QWidget::close, whose close event the program may still refuse.
void ClickCloseBox(Window window) {
  if (window == GetFrontWindow() && IsMaximized(window)) {
    // Its close box is the last button in the menu bar.
    QWidget* buttons = TaskPeer::Current()->Bar().cornerWidget();
    ASSERT_TRUE(buttons && buttons->isVisible()) << "The maximized window shows no close box.";
    // Takes the last button to be as wide as it is high: in a corner widget of 60 by 20, the click
    // goes to 50, 10.
    const QPoint box(buttons->width() - buttons->height() / 2, buttons->height() / 2);
    return Click(*buttons, OnScreen(*buttons, box));
  }
  if (QWidget* widget = WidgetOf(window)) widget->close();
  Settle();
}

}  // namespace platform::user
