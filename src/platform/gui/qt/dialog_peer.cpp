/*
 * Runs dialogs as Qt windows from opening to closing, and settles what Enter, Escape and the focus
 * do in them. CreateDialog opens a peer and launches it: the controls are built, the handler
 * starts, and a modal dialog is shown and waited for. The first Show finds the dialog a place,
 * keeps it clear of the splash and focuses a control. A modeless dialog can also become a bar, a
 * plain child in the task window, and turn back. The handler can close the dialog during several
 * of these steps, hence the repeated checks.
 */
#include "platform/gui/qt/dialog_peer.h"

#include <algorithm>

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/gui/application.h"
#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/dialog_builder.h"
#include "platform/gui/qt/reporting.h"
#include "platform/gui/qt/splash.h"

namespace platform {
namespace {

constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;
// Room for the caption and the border that the window manager has yet to add.
constexpr int kCaptionAllowance = 40;
// Room for the border and for the status line of a maximized task window.
constexpr int kFootAllowance = 36;

// The last match wins, so this counts on OpenWindows listing windows in the order of their
// opening.
Window NewestOf(WindowType type) {
  Window newest;
  for (const Window window : OpenWindows()) {
    const Peer& peer = *FindPeer(window);
    if (peer.Type() == type && !peer.IsClosing()) newest = window;
  }
  return newest;
}

// Of the owner's screen, where the dialog opens.
QRect AvailableScreen(const QWidget& dialog) {
  const QWidget* owner = dialog.parentWidget();
  return (owner ? owner : &dialog)->screen()->availableGeometry();
}

// A modal dialog opened from another one belongs to that one, and so stays above it.
Window OwnerFor(Modality modality) {
  const Window modal = modality == Modality::Modal ? TopModalDialog() : Window{};
  return modal ? modal : TaskWindow();
}

// Null unless the control is a push button that the user could press.
QPushButton* Pressable(Window control) {
  // The type check also guards the cast below.
  if (GetWindowType(control) != WindowType::PushButton) return nullptr;
  if (!IsEnabled(control) || !IsVisible(control)) return nullptr;
  return static_cast<QPushButton*>(FindPeer(control)->Widget());
}

// What Enter presses: the focused push button, else the dialog's default one.
QPushButton* EnterButton(Window dialog) {
  if (QPushButton* focused = Pressable(GetFocusedControl(dialog))) return focused;
  // A default button that is hidden or disabled is passed over, and Enter may then press nothing.
  for (const Window control : GetControls(dialog)) {
    QPushButton* button = IsDefaultButton(control) ? Pressable(control) : nullptr;
    if (button) return button;
  }
  return nullptr;
}

class DialogWidget : public Reporting<QWidget> {
 public:
  using Reporting::Reporting;

 protected:
  // Gets the keys that the focused control has passed on.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An ignored key goes on to the parent widget.
    if (!enter && event->key() != Qt::Key_Escape) return event->ignore();
    QPushButton* button =
        enter ? EnterButton(GetWindow()) : Pressable(GetControl(GetWindow(), kCancelId));
    // Escape works without a Cancel button that can be pressed: the dialog gets a Close event
    // instead. Enter without a button does nothing.
    if (button) {
      button->click();
    } else if (!enter) {
      DispatchEvent(GetWindow(), {.type = EventType::Close});
    }
  }

  // Without a frame, only a border tells the front dialog from one that it covers.
  void paintEvent(QPaintEvent* /*event*/) override {
    constexpr int kBorderWidth = 3;
    if (!IsFrameless()) return;
    QPainter painter(this);
    // The outer half of the line falls outside the window.
    painter.setPen(QPen(ToQt(isActiveWindow() ? kAccent : kButtonShadow), 2 * kBorderWidth));
    painter.drawRect(rect());
  }

  void changeEvent(QEvent* event) override {
    // A bar is no window of its own, so it reports no Focus events here; nor does a dialog that is
    // not visible.
    if (event->type() != QEvent::ActivationChange || !isWindow() || !isVisible()) return;
    if (IsFrameless()) update();
    DispatchEvent(GetWindow(), {.type = EventType::Focus, .active = isActiveWindow()});
  }

 private:
  bool IsFrameless() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }
};

}  // namespace

DialogPeer::DialogPeer(int templateId, Modality modality)
    : Peer(modality == Modality::Modal ? WindowType::ModalDialog : WindowType::ModelessDialog,
           OwnerFor(modality)),
      templateId_(templateId) {
  const Peer* owner = FindPeer(Parent());
  // With the owner as its Qt parent, the dialog stays in front of it.
  SetWidget(new DialogWidget(Handle(), owner ? owner->Widget() : nullptr));
  Widget()->setWindowFlags(kDialogFlags);
  if (modality == Modality::Modal) Widget()->setWindowModality(Qt::ApplicationModal);
}

void DialogPeer::Launch(const DialogTemplate& dialog, EventHandler handler, std::any data) {
  const HandlerScope scope;
  const bool modal = Type() == WindowType::ModalDialog;
  // A capture held by another window would keep the mouse from the dialog.
  if (modal) ReleaseMouse();
  SetTitle(dialog.caption);
  if (dialog.frameless) Widget()->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  firstFocus_ = BuildDialog(dialog.content, dialog.resizable, Handle(), *Widget());
  // Waits until the whole dialog is laid out, as a control's Launch may count on its place.
  for (const Window control : GetControls(Handle())) {
    if (auto* peer = FindPeerOf<ControlPeer>(control)) peer->Launch();
  }
  Start(std::move(handler), std::move(data));
  ReportSize();
  // The handler may have closed the dialog already, and then there is nothing to show or wait for.
  // A modeless dialog stays hidden until Show is called.
  if (!modal || IsClosing()) return;
  Show(true);
  RunUntilClosed();
}

void DialogPeer::SetBar(bool bar) {
  const Peer* task = FindPeer(TaskWindow());
  if (bar == bar_ || !task || Type() != WindowType::ModelessDialog) return;
  bar_ = bar;
  QWidget& widget = *Widget();
  // Both are read first, because setParent hides the widget.
  const bool wasVisible = widget.isVisible();
  const QSize size = widget.size();
  if (bar) {
    widget.setParent(task->ClientWidget(), Qt::Widget);
    widget.setAutoFillBackground(true);
    // The constraint goes before the limits, or the layout would set them again. The limits it has
    // left on the widget must be lifted by hand.
    if (widget.layout()) widget.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Using a bar must not take the focus away from where the user is working.
    for (QWidget* child : widget.findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
  } else {
    widget.setParent(task->Widget(), kDialogFlags);
    // The old place was relative to the task window, so the next Show finds a new one.
    placed_ = false;
  }
  widget.setGeometry({{0, 0}, size});
  if (wasVisible) Show(true);
}

void DialogPeer::Show(bool show) {
  // What follows is only for a dialog that is about to appear; hiding, bars and repeated calls
  // need none of it.
  if (!show || bar_ || Widget()->isVisible()) return Peer::Show(show);
  if (Widget()->layout()) Widget()->layout()->activate();
  // Done once, and not at all if Move came first: a dialog shown again stays where it was.
  if (!std::exchange(placed_, true)) Place();
  StandClearOfSplash();
  if (!focusedControl) FocusFirstControl();
  // Moving the focus can run the program's handler, which may have closed the dialog.
  if (IsClosing()) return;
  Widget()->show();
  Widget()->activateWindow();
}

void DialogPeer::Move(const Rect& client) {
  placed_ = true;
  Peer::Move(client);
}

// Over the middle of its owner and on the screen.
void DialogPeer::Place() {
  const QWidget* owner = Widget()->parentWidget();
  const QRect screen = AvailableScreen(*Widget());
  QRect place = Widget()->rect();
  place.moveCenter(owner && owner->isVisible() ? owner->geometry().center() : screen.center());
  // Left and top are corrected last, so that a dialog too big for the screen keeps its caption in
  // reach. On a screen from 0 to 799, one 800 high first gets its bottom at 763 and so its top at
  // -36, then moves down to 40.
  place.moveRight(std::min(place.right(), screen.right()));
  place.moveBottom(std::min(place.bottom(), screen.bottom() - kFootAllowance));
  place.moveLeft(std::max(place.left(), screen.left()));
  place.moveTop(std::max(place.top(), screen.top() + kCaptionAllowance));
  Widget()->setGeometry(place);
}

// Wherever it stands: the program may have put it itself, as where the dialog before it stood.
void DialogPeer::StandClearOfSplash() {
  const QRect screen = AvailableScreen(*Widget());
  // The caption's height is added for the search and taken off again, since the geometry of a Qt
  // window leaves out its frame.
  const QRect framed =
      MakeRoomForDialog(*Widget(), Widget()->geometry().adjusted(0, -kCaptionAllowance, 0, 0),
                        screen.adjusted(0, 0, 0, -kFootAllowance));
  Widget()->setGeometry(framed.adjusted(0, kCaptionAllowance, 0, 0));
}

void DialogPeer::FocusFirstControl() {
  std::vector<Window> candidates = GetControls(Handle());
  // A dialog that holds nothing to fill in starts on its default button.
  const auto rank = [this](Window control) {
    const QPushButton* button = Pressable(control);
    return control == firstFocus_ ? 0 : !button ? 1 : IsDefaultButton(control) ? 2 : 3;
  };
  // The template's choice comes first, then whatever is no pressable button, the default button
  // and the other buttons. The stable sort keeps the template's order among equals.
  std::ranges::stable_sort(candidates, {}, rank);
  for (const Window control : candidates) {
    const Peer* peer = FindPeer(control);
    if (!peer || (peer->Widget()->focusPolicy() & Qt::TabFocus) == 0) continue;
    SetFrontWindow(control);
    // This control didn't take the focus, so the next one is tried.
    if (!focusedControl) continue;
    // Typing then replaces the old text.
    if (auto* edit = qobject_cast<QLineEdit*>(peer->Widget())) edit->selectAll();
    return;
  }
}

void DialogPeer::OnClosed() {
  // Must be read before hide(), after which the widget is no longer visible.
  const bool wasInFront = !bar_ && Widget()->isVisible();
  Widget()->hide();
  const Peer* owner = FindPeer(Parent());
  if (wasInFront && owner && !owner->IsClosing()) owner->Widget()->activateWindow();
}

Window TopModalDialog() { return NewestOf(WindowType::ModalDialog); }

void MarkEnterButton(Window dialog) {
  if (!FindPeerOf<DialogPeer>(dialog)) return;
  // Null when Enter would press nothing; the loop then takes the frame from all push buttons.
  const QPushButton* enter = EnterButton(dialog);
  for (const Window control : GetControls(dialog)) {
    if (GetWindowType(control) != WindowType::PushButton) continue;
    auto* button = static_cast<QPushButton*>(FindPeer(control)->Widget());
    button->setDefault(button == enter);
  }
}

Window CreateDialog(const DialogTemplate& dialog, Modality modality, EventHandler handler,
                    std::any appData) {
  auto& peer = Peer::Open<DialogPeer>(dialog.id, modality);
  // For a modal dialog this returns only after it has closed.
  peer.Launch(dialog, std::move(handler), std::move(appData));
  return peer.Handle();
}

int GetDialogId(Window dialog) {
  const auto* peer = FindPeerOf<DialogPeer>(dialog);
  return peer ? peer->TemplateId() : 0;
}

void SetBar(Window dialog, bool bar) {
  const HandlerScope scope;
  if (auto* peer = FindPeerOf<DialogPeer>(dialog)) peer->SetBar(bar);
}

}  // namespace platform
