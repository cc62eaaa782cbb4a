/*
 * Connects a tree window to creation, closing, focus, keys and the mouse. Mouse events pass
 * through Track to the current tracker, which is dropped when the view loses the focus or is
 * destroyed. A tracker that reports its work finished gives way to a new DragTracker. The title
 * and the modified mark are kept in step across the views of one model.
 */
#include "views/tree/view_port.h"

#include <utility>

#include "views/app_services.h"
#include "views/tree/drag_tracker.h"
#include "views/tree/zoom_tracker.h"
#include "views/view_dialogs.h"

namespace varnolt {
namespace {

constexpr std::string_view kModifiedMark = "* ";
constexpr std::string_view kNumberSeparator = " : ";

// The key before the present one, in whichever view.
Key LastViewKey = Key::None;

bool IsLetter(Key key, char capital) {
  // The arithmetic gives the small letter: for 'P', 80 - 65 + 97 = 112, which is 'p'.
  return key == platform::KeyOf(capital) || key == platform::KeyOf(capital - 'A' + 'a');
}

// P and then Ctrl+K show the view as it would print, and back.
bool IsPrintPreviewSequence(Key first, KeyStroke second) {
  return IsLetter(first, 'P') && second.control && IsLetter(second.key, 'K');
}

// Relies on the paging keys lying next to each other in Key, from PageUp to LineEnd.
bool IsPagingKey(Key key) { return key >= Key::PageUp && key <= Key::LineEnd; }

}  // namespace

ViewPort::ViewPort(FrameTaskWin& controller, const Rect& clientRect, varnolt::Model& model,
                   std::string_view title, const platform::WindowStyle& style)
    : TreeWin(controller, clientRect, title, style, PictureId::TreeWindowIcon, model) {}

ViewPort::ViewPort(const ViewPort& other, platform::Window window)
    : TreeWin(other, window), viewNumber_(Model().NextViewNumber()), fullView_(other.fullView_) {}

ViewPort::~ViewPort() = default;

void ViewPort::OnCreate() {
  TreeWin::OnCreate();
  StartDragTracker();
  viewNumber_ = Model().NextViewNumber();
}

void ViewPort::OnDestroy() {
  // The gesture ends before the base class takes the window down.
  AbandonGesture();
  currentMouseTracker_.reset();
  TreeWin::OnDestroy();
}

void ViewPort::OnClose() {
  AbandonGesture();
  // Only the last view of a modified model asks about saving; a false answer from SaveChanges
  // keeps the window open.
  const bool losesChanges = Model().ViewCount() == 1 && Model().IsModified();
  if (losesChanges && !TheViewDialogs().SaveChanges(Model())) return;
  Close();
}

void ViewPort::OnFocusGained() {
  StartDragTracker();
  TheApp().ViewPortFocusChanged(*this, true);
  TheApp().UpdateMenus(this);
  UpdateEditMenu(SelectedNode());
}

void ViewPort::OnFocusLost() {
  TheApp().ViewPortFocusChanged(*this, false);
  AbandonGesture();
  currentMouseTracker_.reset();
}

void ViewPort::OnChar(KeyStroke stroke) {
  // Each key replaces the remembered one, so P, X, Ctrl+K does not switch the preview.
  const Key previous = std::exchange(LastViewKey, stroke.key);
  // Must come before the plain paging test, which would also accept these keys and scroll instead
  // of moving the selection.
  if (DirectionOfKey(stroke.key) || (stroke.control && IsPagingKey(stroke.key))) {
    MoveSelectionByKey(stroke.key);
  } else if (IsPagingKey(stroke.key)) {
    ScrollByKey(stroke.key);
  } else if (IsPrintPreviewSequence(previous, stroke)) {
    SetPrinting(!IsPrinting());
    Relayout(false);
  }
}

void ViewPort::ScrollByKey(Key key) {
  const bool vertical = key == Key::PageUp || key == Key::PageDown;
  // Home and LineHome scroll back by one page horizontally, not to the very start.
  const bool back = key == Key::PageUp || key == Key::Home || key == Key::LineHome;
  Scroll(vertical ? platform::ScrollBar::Vertical : platform::ScrollBar::Horizontal,
         {back ? ScrollAction::PageUp : ScrollAction::PageDown});
}

void ViewPort::OnMouseDown(const MouseEvent& mouse) { Track(&MouseTracker::OnButtonDown, mouse); }
void ViewPort::OnMouseUp(const MouseEvent& mouse) { Track(&MouseTracker::OnButtonUp, mouse); }
void ViewPort::OnMouseMove(const MouseEvent& mouse) { Track(&MouseTracker::OnMouseMove, mouse); }
void ViewPort::OnMouseDouble(const MouseEvent& mouse) {
  Track(&MouseTracker::OnDoubleClick, mouse);
}

void ViewPort::Track(MouseHandler handler, const MouseEvent& mouse) {
  // A drop moves the focus, and the view then lets go of the tracker that is still at work.
  const std::shared_ptr<MouseTracker> tracker = currentMouseTracker_;
  if (!tracker) return;
  const bool finished = ((*tracker).*handler)(mouse);
  // The handler may itself have dropped or replaced the tracker, by a loss of focus for instance.
  // Its result then says nothing about the present one.
  if (finished && tracker == currentMouseTracker_) StartDragTracker();
}

void ViewPort::StartDragTracker() {
  AbandonGesture();
  currentMouseTracker_ = std::make_shared<DragTracker>(*this);
}

void ViewPort::StartZoomTracker() {
  currentMouseTracker_.reset();  // The old one puts its cursor back first.
  currentMouseTracker_ = std::make_shared<ZoomTracker>(*this);
}

void ViewPort::AbandonGesture() {
  if (currentMouseTracker_) currentMouseTracker_->Abandon();
}

void ViewPort::UpdateTitle() {
  // The second view of a modified model named "book" reads "* book : 2"; a sole view shows no
  // number.
  String title = modifiedMark_ ? kModifiedMark : "";
  title += Model().Name();
  if (Model().ViewCount() > 1) title.Append(kNumberSeparator).Append(String::Number(viewNumber_));
  SetTitle(title);
}

void ViewPort::SetModifiedMark(bool on) {
  // The mark is stored before the others are told. Each view passes the call on in turn, and this
  // early return ends the round.
  if (std::exchange(modifiedMark_, on) == on) return;
  UpdateTitle();
  for (ModelObserver* view : Model().Views()) view->SetModifiedMark(on);
}

void ViewPort::MarkIfModified() {
  if (Model().IsModified()) SetModifiedMark(true);
}

}  // namespace varnolt
