/*
 * Runs the shelf, which makes new items from the latched kinds, keeps subtrees in its cells and
 * serves drags both as source and as target. As a source, it turns control events into BeginDrag,
 * DragOver and Drop calls on the host. As a target, DropFeedback records what lies under the
 * pointer and Drop acts on that record, so feedback must come first. The nodes in the cells belong
 * to stored_, while the grid is given plain pointers to them, so a cell must be cleared in the
 * grid before its node is freed.
 */
#include "app/shelf_win.h"

#include <algorithm>

#include "model/model.h"
#include "platform/gui/application.h"
#include "resources/dialogs/bars.h"
#include "wind/drag_source_control.h"
#include "wind/shelf_control.h"
#include "wind/tool_button.h"

namespace varnolt {
namespace {

using namespace shelf_item;

constexpr int kNoSource = -1;

// How the shelf shows one kind of node.
struct KindRow {
  NodeKind kind = NodeKind::Undefined;
  int source = kNoSource;
  PictureId verticalGlyph = PictureId::None;
  // A row that names one glyph uses it for both orientations, as this default copies the member
  // before it.
  PictureId horizontalGlyph = verticalGlyph;

  PictureId Glyph(bool horizontal) const { return horizontal ? horizontalGlyph : verticalGlyph; }
};

// Rows without a source can still be shown in a cell, but cannot be latched or dragged from a
// source. A kind with no row has no glyph either, so StoreInCell refuses it.
constexpr KindRow kKindRows[] = {
    {NodeKind::One, kOne, PictureId::One},
    {NodeKind::ZeroOrOne, kZeroOrOne, PictureId::ZeroOrOne},
    {NodeKind::OneOrMore, kOneOrMore, PictureId::OneOrMore},
    {NodeKind::ZeroOrMore, kZeroOrMore, PictureId::ZeroOrMore},
    {NodeKind::ElementDef, kElement, PictureId::Element},
    {NodeKind::ElementRef, kElement, PictureId::Element},
    {NodeKind::NamedGroupDef, kNamedGroup, PictureId::NamedGroup},
    {NodeKind::NamedGroupRef, kNamedGroup, PictureId::NamedGroup},
    {NodeKind::Ordered, kOrdered, PictureId::OrderedVertical, PictureId::OrderedHorizontal},
    {NodeKind::Selection, kSelection, PictureId::SelectionVertical, PictureId::SelectionHorizontal},
    {NodeKind::Unordered, kUnordered, PictureId::UnorderedVertical, PictureId::UnorderedHorizontal},
    {NodeKind::Inclusion, kInclusion, PictureId::Inclusion},
    {NodeKind::Exclusion, kExclusion, PictureId::Exclusion},
    {NodeKind::PCData, kPcdata, PictureId::Pcdata},
    {NodeKind::RCData, kNoSource, PictureId::Rcdata},
    {NodeKind::CData, kNoSource, PictureId::Cdata},
    {NodeKind::Any, kNoSource, PictureId::Any},
    {NodeKind::Empty, kNoSource, PictureId::Empty},
};

KindRow RowOfKind(NodeKind kind) {
  for (const KindRow& row : kKindRows) {
    if (row.kind == kind) return row;
  }
  // The empty row has no source and no glyph, so callers need no check for an unknown kind. Latch
  // relies on this while a latch is still Undefined.
  return {};
}

struct ScrollButton {
  int id;
  platform::Point step;  // in columns and rows
  PictureId arrow;
  PictureId disabledArrow;
};

constexpr int kRowsPerClick = 4;
constexpr ScrollButton kScrollButtons[] = {
    {kScrollLeft, {-1, 0}, PictureId::ArrowLeft, PictureId::ArrowLeftDisabled},
    {kScrollRight, {1, 0}, PictureId::ArrowRight, PictureId::ArrowRightDisabled},
    {kScrollUp, {0, -kRowsPerClick}, PictureId::ArrowUp, PictureId::ArrowUpDisabled},
    {kScrollDown, {0, kRowsPerClick}, PictureId::ArrowDown, PictureId::ArrowDownDisabled},
};

bool CanScroll(const CellGrid& grid, platform::Point step) {
  const platform::Rect range = grid.VisibleRange();
  // A step moves along one axis only, and x decides which. One hidden row is enough to enable a
  // vertical button, even though its click asks for four.
  if (step.x != 0) return step.x < 0 ? range.left > 0 : range.right < grid.Columns();
  return step.y < 0 ? range.top > 0 : range.bottom < grid.Rows();
}

std::unique_ptr<ShadowNode> MakeObject(NodeKind kind) {
  switch (KindCategory(kind)) {
    case NodeCategory::Connector:
    case NodeCategory::Terminal:
    case NodeCategory::Exception: return ShadowNode::WithPrivateNode(kind);
    case NodeCategory::NamedGroup: return ShadowNode::WithPrivateReference("%");
    default: return ShadowNode::WithPrivateReference("");
  }
}

bool TakesOccurrence(NodeKind kind) {
  const NodeCategory category = KindCategory(kind);
  return category != NodeCategory::Terminal && category != NodeCategory::Exception;
}

}  // namespace

ShelfWin::ShelfWin(ShelfHost& host, DialogId id, int columns, int rows)
    : BarDlgWin(id), host_(host), columns_(columns), rows_(rows) {}

void ShelfWin::Init() {
  // The template's size and places are recorded before anything moves, since OnSize works out each
  // new place from them. Controls that the template lacks are left out.
  homeSize_ = ToPlatform(GetClientRect()).GetSize();
  for (const int id : {kGrid, kTrashCan, kScrollLeft, kScrollRight, kScrollUp, kScrollDown}) {
    if (const CustomControl* control = ControlOfDialogItem(GetWindow(), id)) {
      followers_.push_back({id, control->WindowRect(GetWindow())});
    }
  }
  ShowSourceGlyphs();
  if (DragSourceControl* trash = Source(kTrashCan)) trash->SetBitmap(PictureId::TrashCan);
  if (ShelfControl* grid = Grid()) grid->SetGrid(columns_, rows_);
  Activate(true);
  UpdateScrollButtons();
  // The latches are set directly and not through LatchFromSource, so the host is not called back
  // while the shelf is being set up.
  LatchOccurrence(NodeKind::One);
  LatchObject(NodeKind::ElementRef);
}

// Takes the first entry afresh each time, because EmptyCell erases it and would invalidate the
// iterator of a plain loop.
void ShelfWin::End(EndCode /*code*/) {
  while (!stored_.empty()) EmptyCell(stored_.begin()->first);
}

ShelfControl* ShelfWin::Grid() const {
  return ControlOfDialogItem<ShelfControl>(GetWindow(), kGrid);
}

DragSourceControl* ShelfWin::Source(int id) const {
  return id == kNoSource ? nullptr : ControlOfDialogItem<DragSourceControl>(GetWindow(), id);
}

void ShelfWin::SetOrientationGlyphs(bool horizontal) {
  if (horizontal == horizontal_) return;
  horizontal_ = horizontal;
  ShowSourceGlyphs();
  // Connector glyphs differ by orientation, so the filled cells have to be drawn again too.
  for (const auto& [cell, item] : stored_) ShowInCell(cell, *item);
}

void ShelfWin::ShowSourceGlyphs() {
  for (const KindRow& row : kKindRows) {
    DragSourceControl* source = Source(row.source);
    // A definition shares its source with the reference, which is what the source gives.
    if (!source || IsDefinitionKind(row.kind)) continue;
    source->SetBitmap(row.Glyph(horizontal_));
    // OnSourceEvent reads the kind back from here to know what is being clicked or dragged.
    source->SetUserData(static_cast<int>(row.kind));
  }
}

bool ShelfWin::Latch(NodeKind& latch, NodeKind kind) {
  if (kind == latch) return false;
  // The old source is released before the new one is latched. ElementDef and ElementRef share a
  // source, so in the other order a change between them would leave it unlatched.
  if (DragSourceControl* source = Source(RowOfKind(latch).source)) source->SetLatched(false);
  if (DragSourceControl* source = Source(RowOfKind(kind).source)) source->SetLatched(true);
  latch = kind;
  return true;
}

bool ShelfWin::LatchType(NodeKind kind) {
  // A kind without a source, such as RCData, leaves both latches as they were.
  if (RowOfKind(kind).source == kNoSource) return false;
  return KindCategory(kind) == NodeCategory::Occurrence ? LatchOccurrence(kind) : LatchObject(kind);
}

// The host hears of it only when a latch really changed, so clicking the latched source again does
// nothing.
void ShelfWin::LatchFromSource(NodeKind kind) {
  if (LatchType(kind)) host_.SyncShelfToViewPort();
}

std::unique_ptr<ShadowNode> ShelfWin::MakeDefaultItem() const {
  std::unique_ptr<ShadowNode> object = MakeObject(object_);
  // NodeKind::One stands for no indicator. With ZeroOrMore and ElementRef latched the result is a
  // ZeroOrMore node with the reference as its child; with One it is the bare reference.
  const bool hasIndicator =
      KindCategory(occurrence_) == NodeCategory::Occurrence && occurrence_ != NodeKind::One;
  if (!hasIndicator || !TakesOccurrence(object_)) return object;
  std::unique_ptr<ShadowNode> indicator = ShadowNode::WithPrivateNode(occurrence_);
  indicator->Adopt(std::move(object), InsertMode::LastChild);
  return indicator;
}

CursorId ShelfWin::DropFeedback(const ShadowNode& item, Point screenPoint) {
  // Both records are cleared first, so that after a refusal Drop finds no target left from an
  // earlier position.
  dropCell_.reset();
  overTrash_ = false;
  // An occurrence indicator with nothing under it is of no use in a cell, nor is there anything to
  // throw away.
  if (IsOccurrenceItem(&item) && !item.FirstChild()) return CursorId::None;

  const platform::Point point = ToPlatform(screenPoint);
  if (const ShelfControl* grid = Grid()) {
    const std::optional<int> cell = grid->HitCell(grid->ScreenToClient(point));
    if (cell && grid->IsFree(*cell)) dropCell_ = cell;
  }
  const DragSourceControl* trash = Source(kTrashCan);
  overTrash_ = !dropCell_ && trash && trash->WindowRect().Contains(point);
  return dropCell_ || overTrash_ ? CursorId::DropHere : CursorId::None;
}

bool ShelfWin::Drop(const ShadowNode& item, Model* source) {
  bool taken = false;
  if (overTrash_) {
    // Nothing is removed here: the result true tells the drag's source to let go of the item. A
    // definition has to be removed from its model instead, and without a model the drop fails.
    if (!IsDefinitionKind(item.ModelNode()->Kind())) return true;
    if (!source) return false;
    taken = source->RemoveNode(item.ModelNode());
  } else if (dropCell_) {
    // The item is only borrowed for the drop, so the cell gets a tree of its own.
    std::unique_ptr<ShadowNode> copy = BuildShadowTree(&item);
    RebuildFromShadowTree(copy.get());
    taken = StoreInCell(*dropCell_, std::move(copy));
  } else {
    return false;
  }
  if (!taken) platform::Beep();
  return taken;
}

bool ShelfWin::StoreInCell(int cell, std::unique_ptr<ShadowNode> item) {
  // Showing comes first because it can fail, and then stored_ stays untouched and the item is
  // freed on return. Moving the pointer afterwards does not move the node, so the address given to
  // the grid stays valid.
  if (!ShowInCell(cell, *item)) return false;
  stored_[cell] = std::move(item);
  return true;
}

bool ShelfWin::ShowInCell(int cell, ShadowNode& item) {
  // The cell shows the object under an occurrence indicator, not the indicator, but the grid is
  // given the whole item.
  ModelNode* shown = SkipOccurrenceItem(&item)->ModelNode();
  const PictureId glyph = RowOfKind(shown->Kind()).Glyph(horizontal_);
  ShelfControl* grid = Grid();
  if (!grid || glyph == PictureId::None) return false;
  const ElementNode* definition = shown->Definition();
  return grid->SetCell(cell, glyph, definition ? definition->Name().View() : "", &item);
}

void ShelfWin::EmptyCell(int cell) {
  // The grid must drop its pointer before the erase frees the node.
  if (ShelfControl* grid = Grid()) grid->SetCell(cell, PictureId::None, "", nullptr);
  stored_.erase(cell);
}

void ShelfWin::UpdateScrollButtons() {
  const ShelfControl* grid = Grid();
  if (!grid) return;
  for (const ScrollButton& scroll : kScrollButtons) {
    auto* button = ControlOfDialogItem<ToolButton>(GetWindow(), scroll.id);
    if (!button) continue;
    const bool enabled = CanScroll(*grid, scroll.step);
    button->SetDisabled(!enabled);
    button->SetBitmap(enabled ? scroll.arrow : scroll.disabledArrow);
  }
}

void ShelfWin::OnSize(int width, int height) {
  Item(kBackground).Move({0, 0, width, height});
  // Any narrower than its template, the shelf is cut off: its controls would overlap.
  const platform::Point growth{std::max(width - homeSize_.width, 0), height - homeSize_.height};
  // If the template is 400 wide and the shelf becomes 500 at the same height, growth is 100 and 0:
  // the trash can and the arrows move 100 to the right, while the grid keeps its top left corner
  // and becomes 100 wider. At 350 the horizontal growth is 0.
  for (const auto& [id, home] : followers_) {
    platform::Rect place = home.Moved(growth);
    if (id == kGrid) place = {home.left, home.top, place.right, place.bottom};
    Item(id).Move(FromPlatform(place));
  }
  // A grid of another size may show another range of cells, which changes the directions in which
  // it can scroll.
  UpdateScrollButtons();
}

void ShelfWin::OnControl(int id, const ControlInfo& /*info*/) {
  if (id == kGrid) {
    // The sources are recognised by a range of ids, so the id of a new source must lie between
    // kOne and kExclusion.
    if (ShelfControl* grid = Grid()) OnGridEvent(*grid);
  } else if (id >= kOne && id <= kExclusion) {
    if (DragSourceControl* source = Source(id)) OnSourceEvent(*source);
  } else {
    OnScrollButtonEvent(id);
  }
}

// Carries one drag from a source through its stages. The host works with a reference to dragItem_
// from BeginDrag on, so the item is freed only after the host's Drop has returned.
void ShelfWin::OnSourceEvent(DragSourceControl& source) {
  const auto kind = static_cast<NodeKind>(source.UserData());
  if (source.IsDragCalledOff()) {
    host_.Drop(false, nullptr);
    source.SetDragCursor(CursorId::None);
    dragItem_.reset();
  } else if (source.HasEvent(EvDragStart)) {
    // Latching comes before the item is made, because MakeDefaultItem builds from the latches. An
    // occurrence is dragged alone, an object together with the latched occurrence.
    LatchFromSource(kind);
    const bool isOccurrence = KindCategory(kind) == NodeCategory::Occurrence;
    dragItem_ = isOccurrence ? ShadowNode::WithPrivateNode(kind) : MakeDefaultItem();
    host_.BeginDrag(*dragItem_, nullptr, /*move=*/false);
  } else if (source.HasEvent(EvDragging)) {
    source.SetDragCursor(FollowDrag(source));
  } else if (source.HasEvent(EvDragEnd)) {
    // The target is asked for once more at the point of release, so that the drop does not act on
    // an older position.
    host_.Drop(FollowDrag(source) != CursorId::NoDrop, nullptr);
    source.SetDragCursor(CursorId::None);
    dragItem_.reset();
    // The shelf may have ended during the drop. Otherwise this changes something only if the latch
    // is no longer on this kind.
    if (!HasEnded()) LatchFromSource(kind);
  } else if (source.HasEvent(EvClick)) {
    LatchFromSource(kind);
  }
}

void ShelfWin::OnGridEvent(ShelfControl& grid) {
  const std::optional<int> cell = grid.PressedCell();
  if (!cell) return;
  if (grid.IsDragCalledOff()) {
    host_.Drop(false, nullptr);
    grid.SetDragCursor(CursorId::None);
  } else if (grid.HasEvent(EvDragStart)) {
    // Control is read once, when the drag starts; pressing or releasing it later does not turn a
    // move into a copy.
    moving_ = !grid.HasModifier(ModControl);
    host_.BeginDrag(*grid.CellItem(*cell), nullptr, moving_);
  } else if (grid.HasEvent(EvDragging)) {
    grid.SetDragCursor(FollowDrag(grid));
  } else if (grid.HasEvent(EvDragEnd)) {
    const bool dropped = host_.Drop(FollowDrag(grid) != CursorId::NoDrop, nullptr);
    // The cell is emptied only after a successful move, since the host needs the node until its
    // Drop returns. A failed drop or a copy leaves the cell filled.
    if (dropped && moving_) EmptyCell(*cell);
    grid.SetDragCursor(CursorId::None);
  }
}

void ShelfWin::OnScrollButtonEvent(int id) {
  const auto* button = ControlOfDialogItem<ToolButton>(GetWindow(), id);
  ShelfControl* grid = Grid();
  if (!button || !grid || !button->HasEvent(EvClick)) return;
  for (const ScrollButton& scroll : kScrollButtons) {
    // The step is added to the first visible cell: with row 8 at the top, the up arrow asks for
    // row 4.
    const platform::Point first = grid->VisibleRange().TopLeft() + scroll.step;
    if (scroll.id == id && grid->ScrollTo(first.x, first.y)) UpdateScrollButtons();
  }
}

CursorId ShelfWin::FollowDrag(const CustomControl& control) {
  const CursorId cursor =
      host_.DragOver(FromPlatform(control.ClientToScreen(control.MousePoint())));
  // CursorId::None is what ends the drag cursor, so a refusal is turned into NoDrop. The callers
  // compare with NoDrop at the end of a drag to tell whether the drop is accepted.
  return cursor == CursorId::None ? CursorId::NoDrop : cursor;
}

}  // namespace varnolt
