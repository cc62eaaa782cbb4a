/*
 * Drives a docked shelf with simulated clicks and drags, while the fixture plays the host. A drag
 * from a source button or a cell comes back to the fixture through BeginDrag, DragOver and Drop,
 * and the last two hand the item to the shelf, which judges drops on its cells and its trash can.
 * Tests of drops from a tree mirror a model node and ask the shelf directly. Results are read from
 * the glyphs, labels, latches and places of the controls.
 */
#include "app/shelf_win.h"

#include "bar_fixture.h"
#include "resources/template_family.h"
#include "support/model/model_notation.h"
#include "wind/drag_source_control.h"
#include "wind/shelf_control.h"
#include "wind/tool_button.h"

namespace varnolt {
namespace {

using namespace shelf_item;
using testing::ElementsAre;
using Kinds = std::vector<NodeKind>;

constexpr platform::Point kInSource{10, 10};
constexpr platform::Point kInFrame{300, 300};

// Follows first children alone, from the top down, so an occurrence over a connector gives two
// kinds, such as OneOrMore and Ordered; siblings are not seen.
Kinds KindsOf(const ShadowNode& item) {
  Kinds kinds;
  for (const ShadowNode* node = &item; node; node = node->FirstChild()) {
    kinds.push_back(node->ModelNode()->Kind());
  }
  return kinds;
}

// The program has no shelf of several rows, so the tests bring one.
constexpr auto kTallShelf = static_cast<DialogId>(9016);
platform::DialogTemplate TallShelf() {
  using namespace platform::templates;
  // The grid takes 60 of the 80 units across and the two buttons, 12 high each, fill the other 20
  // from top to bottom.
  return Dialog(kTallShelf, "Shelf",
                Fixed(80, 24, Custom(control_class::kShelfGrid, kGrid).At(0, 0, 60, 24),
                      Custom(control_class::kToolButton, kScrollUp).At(60, 0, 20, 12),
                      Custom(control_class::kToolButton, kScrollDown).At(60, 12, 20, 12)));
}
const DialogFamily kFamily{TallShelf};

// As the host, it offers every drag to the shelf itself, which is the only place to drop.
class ShelfWinTest : public BarTest, public ShelfHost {
 protected:
  void SyncShelfToViewPort() override { ++syncs; }
  void BeginDrag(ShadowNode& item, Model* /*source*/, bool /*move*/) override {
    // Just the address is kept, for the calls that follow in the same drag. The kinds are worked
    // out now because tests read them after the drop, when the item may be gone.
    dragged = &item;
    draggedKinds = KindsOf(item);
  }
  CursorId DragOver(Point point) override { return shelf->DropFeedback(*dragged, point); }
  bool Drop(bool accepted, Model* source) override {
    // A refused drop stops here and does not reach the shelf.
    return accepted && shelf->Drop(*dragged, source);
  }

  // Replaces the docked shelf. The helpers below go through the pointer, so from here on they
  // speak of the new shelf.
  void UseShelf(DialogId id, int columns, int rows) {
    shelf->EndDialog(EndCode::Ok);
    shelf = &Dock<ShelfWin>(DockEdge::Top, *this, id, columns, rows);
  }
  template <typename ControlClass = BitmapButton>
  ControlClass& Item(int id) const {
    return *ControlOfDialogItem<ControlClass>(shelf->GetWindow(), id);
  }
  platform::Window WindowOf(int id) const { return shelf->Item(id).GetWindow(); }
  ShelfControl& Grid() const { return Item<ShelfControl>(kGrid); }
  platform::Point InCell(int cell) const { return Grid().CellRect(cell).Center(); }
  Point OnScreen(int id, platform::Point point) const {
    return FromPlatform(Item<CustomControl>(id).ClientToScreen(point));
  }

  // Walks the ids from kOne to kExclusion, so these must be consecutive and each must be a button:
  // Item dereferences what it finds. The result is in ascending order of id.
  std::vector<int> LatchedSources() const {
    std::vector<int> ids;
    for (int id = kOne; id <= kExclusion; ++id) {
      if (Item(id).IsLatched()) ids.push_back(id);
    }
    return ids;
  }
  void DragToCell(int source, int cell) {
    driver.Drag(WindowOf(source), kInSource, WindowOf(kGrid), InCell(cell));
  }
  void DragCell(int from, int to, platform::Held held = {}) {
    driver.Drag(WindowOf(kGrid), InCell(from), WindowOf(kGrid), InCell(to), held);
  }
  // As a tree view does.
  bool DropNode(Model& model, ModelNode* node, Point at) {
    // The mirror is destroyed on return, so whatever the shelf keeps has to be its own copy. False
    // means that either the feedback or the drop itself refused.
    const std::unique_ptr<ShadowNode> item = MirrorModelSubtree(node);
    return shelf->DropFeedback(*item, at) == CursorId::DropHere && shelf->Drop(*item, &model);
  }

  ShelfWin* shelf = &Dock<ShelfWin>(DockEdge::Top, *this, DialogId::LargeShelf, 25, 1);
  ShadowNode* dragged = nullptr;
  Kinds draggedKinds;
  int syncs = 0;
};

TEST_F(ShelfWinTest, AClickLatchesAnOccurrenceOrAnObject) {
  EXPECT_THAT(LatchedSources(), ElementsAre(kOne, kElement));
  // Occurrences and objects latch separately: the first click takes over from kOne, the second
  // from kElement. The second click on the group and the one on the trash can change nothing,
  // which is why four clicks give two syncs.
  for (const int id : {kZeroOrMore, kNamedGroup, kNamedGroup, kTrashCan}) {
    driver.Click(WindowOf(id));
  }
  EXPECT_THAT(LatchedSources(), ElementsAre(kZeroOrMore, kNamedGroup));
  EXPECT_EQ(shelf->OccurrenceKind(), NodeKind::ZeroOrMore);
  EXPECT_EQ(shelf->ObjectKind(), NodeKind::NamedGroupRef);
  EXPECT_EQ(syncs, 2);
  EXPECT_FALSE(shelf->LatchType(NodeKind::CData));
}

TEST_F(ShelfWinTest, ASourceGivesItsKindUnderTheOccurrenceLastDragged) {
  using enum NodeKind;
  // The order matters, as a dragged occurrence stays in force for later rows: OneOrMore wraps the
  // connector and the group that follow, ZeroOrOne then takes its place, and One leaves the last
  // connector bare. Text, inclusions and exclusions are not wrapped.
  const std::pair<int, Kinds> drags[] = {
      {kElement, {ElementRef}},
      {kOneOrMore, {OneOrMore}},
      {kOrdered, {OneOrMore, Ordered}},
      {kNamedGroup, {OneOrMore, NamedGroupRef}},
      {kPcdata, {PCData}},
      {kInclusion, {Inclusion}},
      {kExclusion, {Exclusion}},
      {kZeroOrOne, {ZeroOrOne}},
      {kSelection, {ZeroOrOne, Selection}},
      {kOne, {One}},
      {kUnordered, {Unordered}},
  };
  for (const auto& [source, kinds] : drags) {
    driver.Drag(WindowOf(source), kInSource, frame.GetWindow(), kInFrame);
    EXPECT_EQ(draggedKinds, kinds) << source;
  }
}

TEST_F(ShelfWinTest, TheCursorSaysWhereADropIsTaken) {
  // Fills a cell first, so that there is a taken one to refuse a drop.
  DragToCell(kElement, 0);
  const auto cursorAt = [this](int source, platform::Window window, platform::Point point) {
    // The cursor has to be read while the button is still down. The drop then goes through, so the
    // checks below act on the shelf and the later ones turn to a cell not used before.
    driver.BeginDrag(WindowOf(source), kInSource, window, point);
    const platform::Cursor cursor = driver.ShownCursor();
    driver.Drop();
    EXPECT_EQ(driver.ShownCursor(), platform::kArrowCursor);
    return cursor;
  };
  const platform::Cursor yes = ToPlatform(CursorId::DropHere);
  const platform::Cursor no = ToPlatform(CursorId::NoDrop);

  EXPECT_EQ(cursorAt(kPcdata, WindowOf(kGrid), InCell(1)), yes);
  EXPECT_EQ(cursorAt(kPcdata, WindowOf(kTrashCan), kInSource), yes);
  EXPECT_EQ(cursorAt(kPcdata, WindowOf(kGrid), InCell(0)), no);
  EXPECT_EQ(cursorAt(kPcdata, frame.GetWindow(), kInFrame), no);
  EXPECT_EQ(cursorAt(kOneOrMore, WindowOf(kGrid), InCell(2)), no);
  EXPECT_EQ(cursorAt(kOneOrMore, WindowOf(kTrashCan), kInSource), no);
  EXPECT_EQ(Grid().CellGlyph(0), PictureId::Element);
  EXPECT_TRUE(Grid().IsFree(2));
}

TEST_F(ShelfWinTest, ACellKeepsACopyThatOutlivesItsModel) {
  auto model = ModelOf({{"memo", "(to+, [a b])"}});
  // The reference under its occurrence is stored, while the group with members is turned down; the
  // two drops make one beep between them.
  EXPECT_TRUE(DropNode(*model, NodeIn(*model, "memo", "to+"), OnScreen(kGrid, InCell(0))));
  EXPECT_FALSE(DropNode(*model, NodeIn(*model, "memo", "[a b]"), OnScreen(kGrid, InCell(1))));
  EXPECT_EQ(driver.TakeBeeps(), 1);
  // From here on the stored item has no model to lean on, so a cell that pointed into it would
  // fail in the drag below.
  model.reset();

  DragCell(0, 1);
  EXPECT_THAT(draggedKinds, ElementsAre(NodeKind::OneOrMore, NodeKind::ElementRef));
  EXPECT_EQ(Grid().CellGlyph(1), PictureId::Element);
  EXPECT_EQ(Grid().CellLabel(1), "to");
}

TEST_F(ShelfWinTest, AStoredItemIsMovedCopiedWithCtrlAndThrownAway) {
  const auto occupied = [this] {
    std::string cells;
    for (int cell = 0; cell < 3; ++cell) cells += Grid().IsFree(cell) ? '.' : 'x';
    return cells;
  };
  DragToCell(kPcdata, 0);
  DragCell(0, 1);
  EXPECT_EQ(occupied(), ".x.");
  DragCell(1, 2, {.control = true});
  EXPECT_EQ(occupied(), ".xx");
  // A taken cell refuses the item, which must then stay where it came from and not be lost.
  DragCell(1, 2);
  EXPECT_EQ(occupied(), ".xx");
  driver.Drag(WindowOf(kGrid), InCell(1), WindowOf(kTrashCan), kInSource);
  EXPECT_EQ(occupied(), "..x");
}

TEST_F(ShelfWinTest, TheTrashCanRemovesOnlyADefinitionThatMayGo) {
  const auto model = ModelOf({{"memo", "(to)"}, {"spare", "(#PCDATA)"}});
  const Point trash = OnScreen(kTrashCan, kInSource);

  // Content dropped on the trash can is accepted but the model keeps it. Of the definitions, the
  // unreferenced "spare" goes and "memo" is refused with a beep.
  EXPECT_TRUE(DropNode(*model, NodeIn(*model, "memo", "(to)"), trash));
  EXPECT_EQ(ContentOf(*model, "memo"), "(to)");
  EXPECT_TRUE(DropNode(*model, NodeIn(*model, "spare"), trash));
  EXPECT_FALSE(DropNode(*model, NodeIn(*model, "memo"), trash));
  EXPECT_EQ(driver.TakeBeeps(), 1);
  // Without a source model there is nothing to remove from, so the drop fails and "to" stays.
  EXPECT_FALSE(shelf->Drop(*MirrorModelSubtree(NodeIn(*model, "to")), nullptr));
  EXPECT_EQ(NamesIn(model->Elements()), "memo to");
}

TEST_F(ShelfWinTest, ConnectorGlyphsTurnWithTheTrees) {
  DragToCell(kSelection, 0);
  EXPECT_EQ(Grid().CellGlyph(0), PictureId::SelectionHorizontal);
  // The cell was filled before the switch, so its glyph has to turn along with those of the source
  // buttons. An element's glyph is the same either way.
  shelf->SetOrientationGlyphs(false);
  EXPECT_EQ(Grid().CellGlyph(0), PictureId::SelectionVertical);
  EXPECT_EQ(Item(kOrdered).Bitmap(), PictureId::OrderedVertical);
  EXPECT_EQ(Item(kElement).Bitmap(), PictureId::Element);
}

TEST_F(ShelfWinTest, TheArrowsScrollByAColumnAndGrayAtTheEnds) {
  EXPECT_EQ(Item(kScrollLeft).Bitmap(), PictureId::ArrowLeftDisabled);
  EXPECT_EQ(Item(kScrollRight).Bitmap(), PictureId::ArrowRight);
  // The first click falls on the grayed arrow and must not count: the left column goes 0, 1, 2, 1.
  for (const int id : {kScrollLeft, kScrollRight, kScrollRight, kScrollLeft}) {
    driver.Click(WindowOf(id));
  }
  EXPECT_EQ(Grid().VisibleRange().left, 1);

  // Clicks past the end change nothing, so the loop need not know how many columns show at once.
  for (int i = 0; i < Grid().Columns(); ++i) driver.Click(WindowOf(kScrollRight));
  EXPECT_EQ(Item(kScrollLeft).Bitmap(), PictureId::ArrowLeft);
  EXPECT_EQ(Item(kScrollRight).Bitmap(), PictureId::ArrowRightDisabled);
}

TEST_F(ShelfWinTest, RowsScrollByFour) {
  UseShelf(kTallShelf, 1, 10);
  EXPECT_EQ(Item(kScrollUp).Bitmap(), PictureId::ArrowUpDisabled);
  driver.Click(WindowOf(kScrollDown));
  EXPECT_EQ(Grid().VisibleRange().top, 4);
  // The top row is at 4 of 10, and two more steps of four would overshoot, so the grid has to stop
  // at its end.
  driver.Click(WindowOf(kScrollDown));
  driver.Click(WindowOf(kScrollDown));
  EXPECT_EQ(Item(kScrollDown).Bitmap(), PictureId::ArrowDownDisabled);
  EXPECT_EQ(Item(kScrollUp).Bitmap(), PictureId::ArrowUp);
}

TEST_F(ShelfWinTest, TheGridTakesUpTheFramesWidth) {
  const auto placeOf = [this](int id) { return platform::GetOuterRect(WindowOf(id)); };
  platform::Rect grid = placeOf(kGrid);
  const platform::Rect trash = placeOf(kTrashCan);

  // Too narrow for the whole shelf: the arrows must still stay clear of the last source button.
  driver.Resize(frame.GetWindow(), {400, 600});
  EXPECT_GT(placeOf(kScrollLeft).left, placeOf(kExclusion).right);

  driver.Resize(frame.GetWindow(), {1400, 600});
  // The places were taken at a frame width of 1200, so 1400 adds 200 to the grid and moves the
  // trash can by as much. Passing through 400 on the way must leave no trace.
  grid.right += 200;
  EXPECT_EQ(placeOf(kGrid), grid);
  EXPECT_EQ(placeOf(kTrashCan), trash.Moved({200, 0}));
  EXPECT_EQ(placeOf(kBackground).Width(), 1400);
}

TEST_F(ShelfWinTest, TheSmallShelfHasNoCells) {
  DragToCell(kElement, 0);
  UseShelf(DialogId::SmallShelf, 0, 0);
  // With no columns and rows even cell 0 is out of range, yet the trash can goes on taking drops.
  EXPECT_FALSE(shelf->StoreInCell(0, shelf->MakeDefaultItem()));
  EXPECT_EQ(shelf->DropFeedback(*shelf->MakeDefaultItem(), OnScreen(kTrashCan, kInSource)),
            CursorId::DropHere);
}

}  // namespace
}  // namespace varnolt
