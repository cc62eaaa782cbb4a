/*
 * Makes and finds the controls inside a parent window, and passes their changes to that parent as
 * Control events. CreateControl has ControlPeer::Make pick the kind and prepare the widget, then
 * places, launches and shows it. Focus changes, from Qt's signal or from BringToFront, end in
 * NoteFocus, which keeps the parent's focusedControl up to date. A custom control comes from a
 * factory that must have been registered under its class name before.
 */
#include "platform/gui/qt/control_peer.h"

#include <map>

#include <QApplication>
#include <QScopedValueRollback>

#include "platform/gui/qt/canvas_view.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/dialog_peer.h"

namespace platform {
namespace {

// Ties a widget to its control's handle, so that ControlHolding can go from the widget back to the
// control.
constexpr char kHandleProperty[] = "control";
constexpr int kAverageCharWidth = 7;

bool focusIsMoving = false;

std::map<std::string, CustomFactory, std::less<>>& ControlClasses() {
  static std::map<std::string, CustomFactory, std::less<>> classes;
  return classes;
}

void Report(Window control, ControlInfo info) {
  const auto* peer = FindPeerOf<ControlPeer>(control);
  const Peer* parent = peer ? FindPeer(peer->Parent()) : nullptr;
  if (!parent || parent->IsClosing()) return;
  info.type = peer->Type();
  DispatchEvent(peer->Parent(), {.type = EventType::Control, .id = peer->GetId(), .info = info});
}

void NoteFocus(const ControlPeer& control) {
  const HandlerScope scope;
  Peer* parent = FindPeer(control.Parent());
  // BringToFront and Qt's own signal may both tell of the same move; the second finds nothing to
  // do.
  if (!parent || parent->focusedControl == control.Handle()) return;
  const QScopedValueRollback moving(focusIsMoving, true);
  const Window left = std::exchange(parent->focusedControl, control.Handle());
  MarkEnterButton(control.Parent());
  if (GetWindowType(left) == WindowType::Edit) Report(left, {.focusChanged = true});
  // The handler of the edit that lost the focus may have moved it on, say from B to C; then B is
  // no longer focusedControl and is not told that it gained anything.
  if (control.Type() == WindowType::Edit && parent->focusedControl == control.Handle()) {
    Report(control.Handle(), {.focusChanged = true, .gained = true});
  }
}

class ScrollBarPeer : public ControlPeer {
 public:
  ScrollBarPeer(const DialogItem& item, Window parent, QWidget* holder)
      : ControlPeer(item, parent) {
    const auto orientation = item.type == WindowType::HScrollBar ? Qt::Horizontal : Qt::Vertical;
    const auto listener = [report = Reporter()](ScrollInfo scroll) { report({.scroll = scroll}); };
    SetWidget(bar_ = new Scroller(orientation, listener, holder));
    if (item.chars > 0) bar_->setMinimumWidth(CharsWidth(item.chars));
  }

  Scroller* GetScroller(ScrollBar /*bar*/) const override { return bar_; }

 private:
  Scroller* bar_;
};

class CustomPeer : public ControlPeer {
 public:
  CustomPeer(const DialogItem& item, Window parent, QWidget* holder, CustomFactory factory)
      : ControlPeer(item, parent), factory_(std::move(factory)) {
    SetWidget(view_ = new CanvasView(Handle(), kButtonFace, holder));
    view_->GetCanvas().SetTools({.font = kDialogFont, .textColor = kButtonText});
    // Without a place the size comes from the item: 10 characters give a width of at least 70.
    if (!item.place) {
      view_->setMinimumSize(CharsWidth(item.chars), item.rows * kDialogBaseUnits.height);
    }
  }

  CustomHandler* Handler() const { return handler_.get(); }
  CanvasView* View() const override { return view_; }

  void Launch() override {
    handler_ = factory_(Handle());
    if (!handler_) return;
    Start([this](Window, const Event& event) {
      handler_->OnEvent(event);
      return 0L;
    });
    // Comes after Start, once there is a handler to hear the size.
    ReportSize();
  }

 private:
  CustomFactory factory_;
  std::unique_ptr<CustomHandler> handler_;
  CanvasView* view_;
};

ControlPeer* MakeKind(const DialogItem& item, Window parent, QWidget* holder) {
  if (IsButton(item.type)) return &MakeButton(item, parent, holder);
  if (IsList(item.type)) return &MakeList(item, parent, holder);
  if (IsScrollBar(item.type)) return &Peer::Open<ScrollBarPeer>(item, parent, holder);
  if (item.type == WindowType::Edit) return &MakeEdit(item, parent, holder);
  // What none of the tests above claims is a static, unless it is a custom control, whose class
  // must be registered by now or nothing is made.
  if (item.type != WindowType::Custom) return &MakeStatic(item, parent, holder);
  const auto found = ControlClasses().find(item.className);
  if (found == ControlClasses().end()) return nullptr;
  return &Peer::Open<CustomPeer>(item, parent, holder, found->second);
}

}  // namespace

ControlPeer* ControlPeer::Make(const DialogItem& item, Window parent, QWidget* holder) {
  ControlPeer* control = IsControl(item.type) ? MakeKind(item, parent, holder) : nullptr;
  if (!control) return nullptr;
  QWidget& widget = *control->Widget();
  widget.setProperty(kHandleProperty, control->Handle().handle);
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(item.keepsSpace);
  widget.setSizePolicy(policy);
  if (item.disabled) control->Enable(false);
  if (item.hidden) widget.hide();
  return control;
}

std::function<void(ControlInfo)> ControlPeer::Reporter() const {
  // Holds the handle and not the peer, so a late call finds no control and does nothing.
  return [control = Handle()](ControlInfo info) { Report(control, info); };
}

void ControlPeer::BringToFront() {
  if (!IsEnabled() || !IsVisible(Handle()) || Widget()->focusPolicy() == Qt::NoFocus) return;
  Widget()->setFocus(Qt::OtherFocusReason);
  // Qt reports nothing while the dialog is not the active window.
  if (Widget()->window()->focusWidget() == Widget()) NoteFocus(*this);
}

Rect ControlPeer::OuterRect() const { return TranslateRect(Handle(), Parent(), ClientRect()); }

void ControlPeer::Move(const Rect& client) {
  const QWidget* holder = Widget()->parentWidget();
  // The rectangle is in the parent's client coordinates, but the widget may sit in a holder deeper
  // inside.
  const QPoint corner = holder->mapFrom(FindPeer(Parent())->ClientWidget(), ToQt(client.TopLeft()));
  // Limits set earlier, such as a custom control's minimum, would keep setGeometry from giving the
  // exact size.
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  Widget()->setGeometry({corner, ToQt(client.GetSize())});
}

ControlPeer* ControlHolding(const QWidget* widget) {
  // The focus may be in a widget inside the control, so the search goes up through the parents. It
  // stops at the window, which is not looked at itself.
  for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
    const QVariant handle = widget->property(kHandleProperty);
    if (handle.isValid()) return FindPeerOf<ControlPeer>({handle.toUInt()});
  }
  return nullptr;
}

void FollowFocus() {
  QObject::connect(qApp, &QApplication::focusChanged, [](QWidget* /*old*/, QWidget* now) {
    // When the application loses the focus, the new widget is null, and the parent keeps its
    // focusedControl.
    if (const ControlPeer* control = ControlHolding(now)) NoteFocus(*control);
  });
}

bool IsFocusMoving() { return focusIsMoving; }

int CharsWidth(int chars) { return chars * kAverageCharWidth; }

std::vector<Window> GetControls(Window parent) {
  const Peer* peer = FindPeer(parent);
  std::vector<Window> controls = peer ? peer->Children() : std::vector<Window>();
  std::erase_if(controls, [](Window child) { return !IsControl(GetWindowType(child)); });
  return controls;
}

Window GetControl(Window parent, Id id) {
  const Peer* peer = FindPeer(parent);
  // A child that is no control has kNoId as its id, so a search for kNoId would find it. If
  // several controls share an id, the first child wins.
  if (!peer || id == kNoId) return {};
  for (const Window child : peer->Children()) {
    if (GetControlId(child) == id) return child;
  }
  return {};
}

int GetControlId(Window control) {
  const auto* peer = FindPeerOf<ControlPeer>(control);
  return peer ? peer->GetId() : kNoId.value;
}

Window GetFocusedControl(Window dialog) {
  const Peer* peer = FindPeer(dialog);
  return peer ? peer->focusedControl : Window{};
}

Window CreateControl(Window parent, const DialogItem& item, const Rect& rect) {
  const HandlerScope scope;
  const Peer* peer = FindPeer(parent);
  if (!peer || !peer->ClientWidget() || peer->IsClosing()) return {};
  ControlPeer* control = ControlPeer::Make(item, parent, peer->ClientWidget());
  if (!control) return {};
  // The order matters: a custom control's handler is made when the control already has its size,
  // and the control is shown only after that.
  control->Move(rect);
  control->Launch();
  if (!item.hidden) control->Show(true);
  return control->Handle();
}

bool RegisterControlClass(std::string_view className, CustomFactory factory) {
  if (className.empty() || !factory) return false;
  ControlClasses()[std::string(className)] = std::move(factory);
  return true;
}

CustomHandler* GetCustomHandler(Window control) {
  const auto* peer = FindPeerOf<CustomPeer>(control);
  return peer ? peer->Handler() : nullptr;
}

}  // namespace platform
