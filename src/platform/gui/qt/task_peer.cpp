/*
 * Runs the program's main frame and decides where its commands and keys go. The constructor builds
 * the menu bar and a client area, which holds either documents or a canvas; Launch then shows the
 * frame, waits for its real size and hands over the handler. Menu picks and accelerators meet in
 * SendCommand, while other keys can become Char events in TakeKey; what these dispatch goes to
 * CommandTarget. The current task is held as a window handle and looked up anew at each use.
 */
#include "platform/gui/qt/task_peer.h"

#include <algorithm>

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/document_area.h"
#include "platform/gui/qt/reporting.h"

namespace platform {
namespace {

constexpr int kExposeTimeoutMs = 1000;
// A frame without a place of its own leaves this part of the screen free on each side.
constexpr int kScreenMarginDivisor = 12;

Window currentTask;

bool Matches(KeyStroke accelerator, KeyStroke pressed) {
  const auto folded = [](KeyStroke stroke) {
    if (stroke.key <= Key::Space || stroke.key >= Key::Delete) return stroke;
    const QChar character(static_cast<int>(stroke.key));  // the same in every locale
    // Shift may be needed just to type such a character, so '+' with Shift matches '+' without.
    // For letters Shift counts, while 'a' and 'A' are the same key.
    if (!character.isLetter()) stroke.shift = false;
    stroke.key = static_cast<Key>(character.toUpper().unicode());
    return stroke;
  };
  return folded(accelerator) == folded(pressed);
}

QRect DefaultPlace() {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  // A screen of 1920 by 1200 gives margins of 160 and 100 and a frame of 1600 by 1000.
  const int dx = screen.width() / kScreenMarginDivisor;
  const int dy = screen.height() / kScreenMarginDivisor;
  return screen.adjusted(dx, dy, -dx, -dy);
}

// The window manager decides the frame's size, and has done so by the time that it shows.
void WaitUntilExposed(const QWidget& frame) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(kExposeTimeoutMs);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The timer's own event wakes a wait in which nothing else happens, so the loop ends even if the
  // window is never exposed. User input stays queued meanwhile.
  while (!frame.windowHandle()->isExposed() && deadline.isActive()) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace

TaskPeer::TaskPeer(const TaskConfig& config)
    : Peer(WindowType::Task, {}), config_(config), menus_(config.menuBar.menus) {
  currentTask = Handle();
  QApplication::setApplicationName(ToQt(config.baseName));
  QApplication::setWindowIcon(ToIcon(config.icon));

  auto* frame = new Reporting<QMainWindow>(Handle(), nullptr);
  SetWidget(frame);
  frame->setWindowFlags(Qt::Window | DecorationFlags(config.style));
  bar_ = new MenuView(menus_, config.documentArea,
                      [this](int tag) { SendCommand(tag, false, false); });
  frame->setMenuBar(bar_);
  if (menus_.empty()) bar_->hide();
  if (config.documentArea) {
    client_ = new Reporting<QWidget>(Handle(), frame);
    area_ = new DocumentArea(client_);
  } else {
    client_ = view_ = new CanvasView(Handle(), kWorkspace, frame);
  }
  frame->setCentralWidget(client_);
  Peer::SetTitle(config.title);

  if (config.clientRect.IsEmpty()) {
    frame->setGeometry(DefaultPlace());
  } else {
    // Reads the menu bar, so it has to come after the bar is in place; the fixed size below in
    // turn takes the size set here.
    TaskPeer::Move(config.clientRect);
  }
  if (!config.style.sizable) frame->setFixedSize(frame->size());
  if (config.style.maximized) frame->setWindowState(Qt::WindowMaximized);
}

TaskPeer* TaskPeer::Current() { return FindPeerOf<TaskPeer>(currentTask); }

void TaskPeer::Launch(EventHandler handler) {
  const HandlerScope scope;
  if (!config_.style.hidden) {
    Widget()->show();
    Widget()->activateWindow();
    WaitUntilExposed(*Widget());
  }
  Start(std::move(handler));
  // These come after Start, which brings the handler that is to answer them.
  ReportSize();
  InvalidateRect(Handle());
}

Window TaskPeer::CommandTarget() const {
  const Window front = GetFrontWindow();
  return front ? front : Handle();
}

void TaskPeer::ShowMenuState() { bar_->ShowState(*FindPeer(CommandTarget())->Menus()); }

// The menus that the frame opens are windows of their own.
bool TaskPeer::IsInFrame(const QWidget& widget) const {
  const QWidget* window = widget.window();
  // A submenu's parent is the menu that opened it, so the loop climbs from popup to popup until it
  // reaches an ordinary window.
  while (window->windowType() == Qt::Popup && window->parentWidget()) {
    window = window->parentWidget()->window();
  }
  return window == Widget();
}

// A window that takes no part in the mouse traps nothing, so the button itself counts.
bool TaskPeer::HoldsKeys(const QWidget& receiver, bool buttonHeld) const {
  return IsInFrame(receiver) && (MouseTrapper() || buttonHeld);
}

bool TaskPeer::TakeKey(const QWidget& receiver, KeyStroke stroke, bool buttonHeld) {
  if (HoldsKeys(receiver, buttonHeld)) return true;
  const bool switchesDocuments = stroke.key == Key::Tab && stroke.control;
  // Other windows, the menu bar and controls look after their own keys, and Ctrl+Tab is left for
  // switching documents.
  if (receiver.window() != Widget() || &receiver == bar_ || stroke.key == Key::None ||
      switchesDocuments || ControlHolding(&receiver)) {
    return false;
  }
  // A document that follows the mouse, after Move or Size on its own menu, takes every key.
  if (const QWidget* grabber = QWidget::mouseGrabber();
      qobject_cast<const QMdiSubWindow*>(grabber)) {
    // The grabbing document gets its own keys; those for another widget are swallowed.
    return &receiver != grabber;
  }

  const auto& table = config_.menuBar.accelerators;
  const auto match = std::ranges::find_if(
      table, [stroke](const Accelerator& entry) { return Matches(entry.stroke, stroke); });
  if (match != table.end()) {
    const MenuEntry* item = FindEntry(*FindPeer(CommandTarget())->Menus(), match->tag);
    // A disabled entry still uses up its key, which therefore does not turn into a character; a
    // tag without an entry in the menus is sent all the same.
    if (!item || item->enabled) SendCommand(match->tag, stroke.shift, stroke.control);
    return true;
  }
  // Alt with a key that is no accelerator is left to Qt, which opens menus by it.
  if (stroke.alt) return false;
  DispatchEvent(CommandTarget(), {.type = EventType::Char,
                                  .key = stroke.key,
                                  .shift = stroke.shift,
                                  .control = stroke.control});
  return true;
}

void TaskPeer::SendCommand(Id tag, bool shift, bool control) {
  // These three commands are carried out here and are not dispatched as Command events.
  if (tag == kTileTag) return TileDocuments();
  if (tag == kCascadeTag) return CascadeDocuments();
  if (tag == kArrangeIconsTag) return ArrangeIcons();
  DispatchEvent(CommandTarget(),
                {.type = EventType::Command, .shift = shift, .control = control, .id = tag.value});
}

void TaskPeer::Move(const Rect& client) {
  if (Widget()->isMaximized()) Widget()->showNormal();
  // The caller gives the client area alone, so room for the bar is added above it: a top of 100
  // with a bar of 24 becomes 76. Before the frame shows, the bar is not visible and its size hint
  // stands in.
  Rect withBar = client;
  if (!menus_.empty())
    withBar.top -= bar_->isVisible() ? bar_->height() : bar_->sizeHint().height();
  Peer::Move(withBar);
}

// Gives an empty window unless the handle still leads to a TaskPeer.
Window TaskWindow() { return TaskPeer::Current() ? currentTask : Window{}; }

std::string BaseName() {
  const TaskPeer* task = TaskPeer::Current();
  return task ? task->Config().baseName : std::string();
}

}  // namespace platform
