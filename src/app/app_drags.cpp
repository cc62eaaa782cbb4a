#include "app/app_win.h"
#include "views/tree/model_view_port.h"

namespace varnolt {
namespace {

Rect OnScreen(platform::Window window) {
  return FromPlatform(
      platform::TranslateRect(window, platform::ScreenWindow(), platform::GetClientRect(window)));
}

DropTarget TargetOf(const DropRegionNode* leaf) { return leaf ? leaf->target : DropTarget{}; }

}  // namespace

void AppWin::BeginDrag(ShadowNode& item, Model* /*source*/, bool move) {
  ++dragSerial_;
  drag_ = {.item = &item, .move = move};

  // Every target lies in the frame, whichever monitors that is on.
  DropRegionTree& regions = dropRegions_.emplace(OnScreen(GetWindow()));
  if (shelf_) {
    regions.Claim(OnScreen(shelf_->GetWindow()), {DropTarget::Kind::Shelf, shelf_->GetWindow()});
  }
  // Front to back, the order in which the views last had the focus; a report takes no drops, but
  // keeps them from the part of a tree that it covers.
  for (const platform::Window window : platform::DocumentWindows()) {
    if (platform::IsIconized(window)) continue;
    const auto kind = ViewOf(window) ? DropTarget::Kind::TreeView : DropTarget::Kind::Covered;
    regions.Claim(OnScreen(window), {kind, window});
  }
}

CursorId AppWin::DragOver(Point screenPoint) {
  if (!drag_.item) return CursorId::None;
  drag_.leaf = dropRegions_->LeafAt(drag_.leaf, screenPoint);
  const DropTarget target = TargetOf(drag_.leaf);

  CursorId cursor = CursorId::None;
  StringId refusal = StringId::None;
  if (ModelViewPort* view = ViewOf(target.window)) {
    cursor = view->OnDragOver(dragSerial_, screenPoint, *drag_.item, drag_.move);
    if (cursor == CursorId::None) refusal = view->DropRefusal();
  } else if (target.kind == DropTarget::Kind::Shelf && shelf_) {
    cursor = shelf_->DropFeedback(*drag_.item, screenPoint);
  }
  ShowRefusal(refusal);
  return cursor == CursorId::NoDrop ? CursorId::None : cursor;
}

void AppWin::ShowRefusal(StringId message) {
  if (std::exchange(drag_.message, message) == message || !statusBar_) return;
  statusBar_->SetText(message == StringId::None ? String() : LoadResourceString(message));
}

bool AppWin::Drop(bool accepted, Model* source) {
  ShowRefusal(StringId::None);
  const Drag drag = std::exchange(drag_, {});
  if (!accepted || !drag.leaf) return false;

  const DropTarget target = drag.leaf->target;
  bool done = false;
  if (ModelViewPort* view = ViewOf(target.window)) {
    done = DropOnView(*view, *drag.item);
  } else if (target.kind == DropTarget::Kind::Shelf && shelf_) {
    done = shelf_->Drop(*drag.item, source);
    if (done && source) source->RecordCheckpoint();
  }
  // Marks left by a refused drop would tie two unrelated undo steps together.
  if (done && source) source->Journal().BeginOuterGroup();
  return done;
}

bool AppWin::DropOnView(ModelViewPort& view, const ShadowNode& item) {
  const WindowGuard guard(view);  // the drop may run a dialog
  UndoJournal& journal = view.Model().Journal();
  const bool done = [&] {
    const UndoGroup group(journal);
    return view.OnDrop(item);
  }();
  if (!done) return false;
  journal.EndOuterGroup();
  platform::SetFrontWindow(view.GetWindow());
  return true;
}

}  // namespace varnolt
