#pragma once

#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/qt/menu_view.h"
#include "platform/gui/qt/peer.h"

namespace platform {

class DocumentArea;

// The program's frame: menu bar, client area and the documents' area in it.
class TaskPeer : public Peer {
 public:
  explicit TaskPeer(const TaskConfig& config);

  static TaskPeer* Current();

  // Shows the frame and, once it has its size, sends Create.
  void Launch(EventHandler handler);

  const TaskConfig& Config() const { return config_; }
  MenuView& Bar() const { return *bar_; }
  // Null when the frame has a canvas instead.
  DocumentArea* Area() const { return area_; }
  // The front document, else the frame.
  Window CommandTarget() const;
  void ShowMenuState();
  // In the frame, or in a menu that it opened.
  bool IsInFrame(const QWidget& widget) const;
  // Whether a key pressed now must do nothing in the frame, so that no menu or command closes a
  // window under a held button or takes away what is being dragged.
  bool HoldsKeys(const QWidget& receiver, bool buttonHeld) const;
  // Takes a key that was pressed in the frame as an accelerator or a character.
  bool TakeKey(const QWidget& receiver, KeyStroke stroke, bool buttonHeld);

  QWidget* ClientWidget() const override { return client_; }
  CanvasView* View() const override { return view_; }
  std::vector<MenuEntry>* Menus() override { return &menus_; }
  void Move(const Rect& client) override;

 private:
  void SendCommand(Id tag, bool shift, bool control);

  TaskConfig config_;
  std::vector<MenuEntry> menus_;
  MenuView* bar_;
  QWidget* client_;
  CanvasView* view_ = nullptr;
  DocumentArea* area_ = nullptr;
};

}  // namespace platform
