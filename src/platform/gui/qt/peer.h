#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/gui/menu_template.h"
#include "platform/gui/window.h"

namespace platform {

class CanvasView;
class Scroller;

// What stands behind a Window handle. It owns its widget. Widgets name their peer by its handle
// only, so a closed window hears no more of them.
class Peer {
 public:
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  virtual ~Peer();

  // Makes a peer that stays open until Close.
  template <typename Kind, typename... Arguments>
  static Kind& Open(Arguments&&... arguments) {
    auto peer = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& opened = *peer;
    Register(std::move(peer));
    return opened;
  }

  Window Handle() const { return handle_; }
  WindowType Type() const { return type_; }
  Window Parent() const { return parent_; }
  // The open windows and controls that it owns, oldest first.
  const std::vector<Window>& Children() const { return children_; }
  QWidget* Widget() const { return widget_; }
  bool IsCreated() const { return created_; }
  bool IsClosing() const { return closing_; }

  // Sends Create; events before this go nowhere.
  void Start(EventHandler handler, std::any data = {});
  long Send(const Event& event);
  // Sends Size unless the handler knows the client size already.
  void ReportSize();
  // Handles events until the window has been closed.
  void RunUntilClosed();
  void Close();

  virtual QWidget* ClientWidget() const { return widget_; }
  virtual CanvasView* View() const { return nullptr; }
  virtual Canvas* GetCanvas();
  virtual Scroller* GetScroller(ScrollBar) const { return nullptr; }
  virtual std::vector<MenuEntry>* Menus() { return nullptr; }

  virtual std::string Title() const { return title_; }
  virtual void SetTitle(std::string_view title);
  virtual void Show(bool show);
  virtual void Enable(bool enable);
  virtual bool IsEnabled() const;
  virtual void BringToFront();
  virtual Rect ClientRect() const;
  virtual Rect OuterRect() const;
  virtual void Move(const Rect& client);

  std::any appData;
  Cursor cursor;
  Font menuFont;
  Window focusedControl;

 protected:
  Peer(WindowType type, Window parent);

  void SetWidget(QWidget* widget) { widget_ = widget; }
  void KeepTitle(std::string_view title) { title_ = title; }
  // Before Destroy, and after the handle has stopped answering.
  virtual void OnClosing() {}
  virtual void OnClosed() {}

 private:
  static void Register(std::unique_ptr<Peer> peer);

  Window handle_;
  WindowType type_;
  Window parent_;
  std::vector<Window> children_;
  QPointer<QWidget> widget_;
  EventHandler handler_;
  std::string title_;
  Size reportedSize_{-1, -1};
  QEventLoop* loop_ = nullptr;
  bool created_ = false;
  bool closing_ = false;
};

// Null for a closed window.
Peer* FindPeer(Window window);

template <typename Kind>
Kind* FindPeerOf(Window window) {
  return dynamic_cast<Kind*>(FindPeer(window));
}

// Oldest first.
std::vector<Window> OpenWindows();

// Marks a stretch in which the program's code may run. Closed peers are deleted only outside all
// such stretches, so plain pointers to peers and widgets hold within one.
class HandlerScope {
 public:
  HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
  ~HandlerScope();
};

void DeleteClosedPeers();

}  // namespace platform
