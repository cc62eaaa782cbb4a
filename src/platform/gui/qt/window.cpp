#include "platform/gui/window.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/peer.h"

namespace platform {
namespace {

class ScreenPeer : public Peer {
 public:
  ScreenPeer() : Peer(WindowType::Screen, {}) {}

  Rect ClientRect() const override {
    return Rect::At({}, FromQt(QGuiApplication::primaryScreen()->size()));
  }
};

QWidget* WidgetOf(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->Widget() : nullptr;
}

CanvasView* ViewOf(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->View() : nullptr;
}

Point ScreenOrigin(Window window) {
  const Peer* peer = FindPeer(window);
  const QWidget* client = peer ? peer->ClientWidget() : nullptr;
  return client ? FromQt(client->mapToGlobal(QPoint())) : Point{};
}

// Calls a member that may send events, through which the window may close.
template <typename... Parameters, typename... Arguments>
void Tell(Window window, void (Peer::*member)(Parameters...), Arguments&&... arguments) {
  const HandlerScope scope;
  if (Peer* peer = FindPeer(window)) (peer->*member)(std::forward<Arguments>(arguments)...);
}

}  // namespace

void CloseWindow(Window window) { Tell(window, &Peer::Close); }

bool IsOpen(Window window) { return FindPeer(window) != nullptr; }

WindowType GetWindowType(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->Type() : WindowType::None;
}

Window GetParent(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->Parent() : Window{};
}

std::any GetAppData(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->appData : std::any();
}

void SetAppData(Window window, std::any appData) {
  if (Peer* peer = FindPeer(window)) peer->appData = std::move(appData);
}

long DispatchEvent(Window window, const Event& event) {
  Peer* peer = FindPeer(window);
  return peer ? peer->Send(event) : -1;
}

Window ScreenWindow() {
  static Window screen;
  if (!IsOpen(screen)) screen = Peer::Open<ScreenPeer>().Handle();
  return screen;
}

void SetFrontWindow(Window window) { Tell(window, &Peer::BringToFront); }

void ShowWindow(Window window, bool show) { Tell(window, &Peer::Show, show); }

bool IsVisible(Window window) {
  const QWidget* widget = WidgetOf(window);
  if (!widget) return false;
  // A control counts as visible before its dialog shows.
  if (IsControl(GetWindowType(window))) return widget->isVisibleTo(WidgetOf(GetParent(window)));
  return widget->isVisible();
}

void EnableWindow(Window window, bool enable) { Tell(window, &Peer::Enable, enable); }

bool IsEnabled(Window window) {
  const Peer* peer = FindPeer(window);
  return peer && peer->IsEnabled();
}

bool IsMaximized(Window window) {
  const QWidget* widget = WidgetOf(window);
  return widget && widget->isMaximized() && !widget->isMinimized();
}

bool IsIconized(Window window) {
  const QWidget* widget = WidgetOf(window);
  return widget && widget->isMinimized();
}

std::string GetTitle(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->Title() : std::string();
}

void SetTitle(Window window, std::string_view title) { Tell(window, &Peer::SetTitle, title); }

Rect GetClientRect(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->ClientRect() : Rect{};
}

Rect GetOuterRect(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->OuterRect() : Rect{};
}

void MoveWindow(Window window, const Rect& clientRect) {
  Tell(window, &Peer::Move, clientRect);
  // Qt holds back the resize events of hidden widgets.
  Tell(window, &Peer::ReportSize);
}

Point TranslatePoint(Window from, Window to, Point point) {
  return point + ScreenOrigin(from) - ScreenOrigin(to);
}

Rect TranslateRect(Window from, Window to, const Rect& rect) {
  return rect.Moved(TranslatePoint(from, to, {}));
}

Canvas& CanvasOf(Window window) {
  Peer* peer = FindPeer(window);
  if (Canvas* canvas = peer ? peer->GetCanvas() : nullptr) return *canvas;
  static Surface nowhere;
  static Canvas measuring(nowhere);
  return measuring;
}

void InvalidateRect(Window window, std::optional<Rect> area) {
  CanvasView* view = ViewOf(window);
  if (view && !(area && area->IsEmpty())) view->Invalidate(area ? ToQt(*area) : view->rect());
}

void UpdateWindow(Window window) {
  if (CanvasView* view = ViewOf(window)) view->UpdateNow();
}

void SetMenuFont(Window window, const Font& font) {
  if (Peer* peer = FindPeer(window)) peer->menuFont = font;
}

Font GetMenuFont(Window window) {
  const Peer* peer = FindPeer(window);
  return peer ? peer->menuFont : Font{};
}

void SetWheelLines(Window window, int lines) {
  if (CanvasView* view = ViewOf(window)) view->SetWheelLines(lines);
}

}  // namespace platform
