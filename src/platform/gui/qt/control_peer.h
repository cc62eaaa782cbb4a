#pragma once

#include "platform/gui/control.h"
#include "platform/gui/qt/peer.h"

namespace platform {

// The part that all kinds of control share.
class ControlPeer : public Peer {
 public:
  // Null for a custom control of an unknown class.
  static ControlPeer* Make(const DialogItem& item, Window parent, QWidget* holder);

  int GetId() const { return id_; }
  // Called once the control has its place.
  virtual void Launch() {}

  void SetTitle(std::string_view title) override { KeepTitle(title); }
  void BringToFront() override;
  Rect OuterRect() const override;
  void Move(const Rect& client) override;

 protected:
  ControlPeer(const DialogItem& item, Window parent)
      : Peer(item.type, parent), id_(item.id.value) {}

  // A function that sends the parent a Control event. Widgets may keep it past the control's end.
  std::function<void(ControlInfo)> Reporter() const;

 private:
  int id_;
};

// The open control that is the widget or holds it; or null.
ControlPeer* ControlHolding(const QWidget* widget);

// From now on, tells dialogs when their edit fields gain and lose the focus.
void FollowFocus();
bool IsFocusMoving();

// The kinds, each in the file of its family.
ControlPeer& MakeButton(const DialogItem& item, Window parent, QWidget* holder);
ControlPeer& MakeEdit(const DialogItem& item, Window parent, QWidget* holder);
ControlPeer& MakeList(const DialogItem& item, Window parent, QWidget* holder);
ControlPeer& MakeStatic(const DialogItem& item, Window parent, QWidget* holder);

// Whether its template makes it the default button of its dialog. The frame that marks the
// default goes to the focused push button meanwhile.
bool IsDefaultButton(Window control);

// Of a group box's widget: the part that holds its items.
QWidget* GroupPanel(const QWidget& group);

// The width of that many average characters in dialogs.
int CharsWidth(int chars);

}  // namespace platform
