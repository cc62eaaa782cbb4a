/*
 * Keeps the peers behind window handles, from registration through events to deletion. A registry
 * owns the open peers by handle; Close moves a peer to a second list, after which its handle finds
 * nothing, though the object lives on. HandlerScope counts the stretches in which handlers run,
 * and only when none is left are closed peers deleted, from the event loop.
 */
#include "platform/gui/qt/peer.h"

#include <map>

#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/connection.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/probe.h"
#include "platform/gui/qt/timers.h"

namespace platform {
namespace {

struct Registry {
  std::map<std::uint32_t, std::unique_ptr<Peer>> open;
  std::vector<std::unique_ptr<Peer>> closed;
  std::uint32_t lastHandle = 0;
  int runningHandlers = 0;
};

// Never destroyed: widgets cannot be deleted once the program is past main.
Registry& TheRegistry() {
  static auto* const registry = new Registry;
  return *registry;
}

}  // namespace

Peer::Peer(WindowType type, Window parent)
    : handle_{++TheRegistry().lastHandle}, type_(type), parent_(parent) {
  Connection();
}

// The pointer is null if Qt has already deleted the widget along with its parent.
Peer::~Peer() { delete widget_; }

void Peer::Register(std::unique_ptr<Peer> peer) {
  const Window handle = peer->handle_;
  if (Peer* parent = FindPeer(peer->parent_)) parent->children_.push_back(handle);
  TheRegistry().open[handle.handle] = std::move(peer);
}

void Peer::Start(EventHandler handler, std::any data) {
  // Handler, data and flag are all set before Create goes out, so the handler can use appData and
  // receive sizes during it.
  handler_ = std::move(handler);
  appData = std::move(data);
  created_ = true;
  Send({.type = EventType::Create});
}

long Peer::Send(const Event& event) {
  if (!handler_ || !IsOpen(handle_)) return -1;
  // The handler may close its own window; the scope keeps this peer, and the running handler_ with
  // it, alive until the call returns.
  const HandlerScope scope;
  return handler_(handle_, event);
}

void Peer::ReportSize() {
  const Size size = ClientRect().GetSize();
  if (!created_ || closing_ || size == reportedSize_) return;
  // Stored before sending, so a nested report of the same size stops above. The initial -1 by -1
  // lets even an empty first size through.
  reportedSize_ = size;
  Send({.type = EventType::Size, .size = size});
}

void Peer::RunUntilClosed() {
  if (closing_) return;
  // This peer may be gone when the loop ends, so it is looked up again by a copy of its handle.
  const Window window = handle_;
  QEventLoop loop;
  loop_ = &loop;
  if (CurrentProbe()) {
    QMetaObject::invokeMethod(
        &loop, [window] { CurrentProbe()->OnLoop(window); }, Qt::QueuedConnection);
  }
  loop.exec();
  // The desktop can end every loop at once; no window may outlive its own.
  if (Peer* self = FindPeer(window)) {
    self->loop_ = nullptr;
    self->Close();
  }
}

void Peer::Close() {
  if (closing_) return;
  closing_ = true;
  // Keeps this object alive to the end of the method, after it has moved to the closed list.
  const HandlerScope scope;
  const auto closeChildren = [this](bool controls) {
    // A copy, because each closing child erases itself from children_.
    const std::vector<Window> newestFirst(children_.rbegin(), children_.rend());
    for (const Window child : newestFirst) {
      if (IsControl(GetWindowType(child)) == controls) CloseWindow(child);
    }
  };
  // Owned windows go before Destroy, controls after it, so that the handler can still reach its
  // controls.
  closeChildren(false);
  OnClosing();
  Send({.type = EventType::Destroy});
  closeChildren(true);

  KillTimersOf(handle_);
  if (MouseTrapper() == handle_) ReleaseMouse();
  Peer* parent = FindPeer(parent_);
  if (parent) std::erase(parent->children_, handle_);
  Registry& registry = TheRegistry();
  // From here on FindPeer returns null for this handle.
  registry.closed.push_back(std::move(registry.open.extract(handle_.handle).mapped()));

  OnClosed();
  const bool goesWithParent = IsControl(type_) && parent && parent->closing_;
  if (widget_ && !goesWithParent) widget_->hide();
  if (loop_) loop_->exit();
}

Canvas* Peer::GetCanvas() { return View() ? &View()->GetCanvas() : nullptr; }

void Peer::SetTitle(std::string_view title) {
  title_ = title;
  if (widget_) widget_->setWindowTitle(ToWindowTitle(title));
}

void Peer::Show(bool show) {
  if (widget_) widget_->setVisible(show);
}

void Peer::Enable(bool enable) {
  if (widget_) widget_->setEnabled(enable);
}

bool Peer::IsEnabled() const { return widget_ && widget_->isEnabled(); }

void Peer::BringToFront() {
  if (!widget_ || !widget_->isWindow()) return;
  widget_->raise();
  widget_->activateWindow();
}

// By default this starts at (0, 0), in the widget's own coordinates, while OuterRect gives a place
// in the parent or on the screen.
Rect Peer::ClientRect() const { return ClientWidget() ? FromQt(ClientWidget()->rect()) : Rect{}; }

Rect Peer::OuterRect() const { return widget_ ? FromQt(widget_->frameGeometry()) : ClientRect(); }

void Peer::Move(const Rect& client) {
  if (widget_) widget_->setGeometry(ToQt(client));
}

Peer* FindPeer(Window window) {
  const auto& open = TheRegistry().open;
  const auto found = open.find(window.handle);
  return found == open.end() ? nullptr : found->second.get();
}

std::vector<Window> OpenWindows() {
  std::vector<Window> windows;
  for (const auto& [handle, peer] : TheRegistry().open) windows.push_back({handle});
  return windows;
}

HandlerScope::HandlerScope() { ++TheRegistry().runningHandlers; }

HandlerScope::~HandlerScope() {
  Registry& registry = TheRegistry();
  // Only the end of the outermost scope asks for deletion.
  if (--registry.runningHandlers > 0 || registry.closed.empty()) return;
  // Not at once: Qt may still be inside the closed widget's event.
  QMetaObject::invokeMethod(&Connection(), DeleteClosedPeers, Qt::QueuedConnection);
}

void DeleteClosedPeers() {
  Registry& registry = TheRegistry();
  // An event loop nested in a handler can get here; the outermost scope will ask again when it
  // ends.
  if (registry.runningHandlers > 0) return;
  const HandlerScope scope;
  // The list is emptied first, so peers closed during deletion join a fresh one, and the scope
  // above queues another round for them.
  for (auto& peer : std::exchange(registry.closed, {})) peer.reset();
}

}  // namespace platform
