/*
 * Plays clicks, double clicks and drags on the tree windows and the shelf, then compares
 * selection, content, cursor, status line and titles with what is expected. Helpers turn item
 * names into a Spot, a window with a point in it; Hover presses at one Spot and moves to another,
 * and a drop completes the gesture. Tests split the two where they look at the cursor or change
 * something in mid-drag, and use Drag where the result is enough. The last fixture holds a button
 * down in a window that does not trap the mouse.
 */
#include "resources/dialogs/bars.h"
#include "support/app/reports.h"
#include "support/model/large_model.h"
#include "views/tree/tree_test.h"
#include "wind/shelf_control.h"

namespace varnolt {
namespace {

using platform::Held;

// Has to be given both to Hover and to the drop, because each passes its own held keys to the
// driver.
constexpr Held kCopying{.control = true};

// A place for the mouse.
struct Spot {
  platform::Window window;
  // Relative to the window and fixed when the Spot is made, so an edit, a scroll or a zoom can
  // leave it pointing elsewhere.
  platform::Point point;
};

class MouseTest : public TreeTest {
 protected:
  // With an empty text the definition's own item is meant; otherwise the text picks an item within
  // its content.
  static Spot On(ViewPort& view, std::string_view definition, std::string_view text = {}) {
    return {view.GetWindow(), PointOn(view, ItemIn(view, definition, text))};
  }
  // Just inside one side of the item.
  static Spot At(Direction side, ViewPort& view, std::string_view definition,
                 std::string_view text = {}) {
    return {view.GetWindow(), PointOn(view, ItemIn(view, definition, text), side)};
  }
  Spot OnShelf(int id) const {
    return {ShelfItem(id), platform::GetClientRect(ShelfItem(id)).Center()};
  }
  Spot FirstCell() const {
    const auto* grid =
        ControlOfDialogItem<ShelfControl>(app.Shelf()->GetWindow(), shelf_item::kGrid);
    return {ShelfItem(shelf_item::kGrid), grid->CellRect(0).Center()};
  }

  // Leaves the button down, so the test has to end the drag with driver.Drop.
  void Hover(Spot from, Spot to, Held held = {}) {
    driver.BeginDrag(from.window, from.point, to.window, to.point, held);
  }
  void Drag(Spot from, Spot to, Held held = {}) {
    Hover(from, to, held);
    driver.Drop(held);
  }
  bool Shows(CursorId cursor) const { return driver.ShownCursor() == ToPlatform(cursor); }

  // Tiled windows are small: this brings all of each tree into sight.
  MouseTest() {
    // Sent to each view directly, since a menu pick reaches just the front one. Spots depend on
    // the resulting scale.
    for (ViewPort* view : {&ManualView(), &MemoView()}) view->SendCommand(Command::FullView);
    driver.Settle();
  }

  ModelViewPort& memo = MemoView();
};

// The wedge that holds the point decides the side. In the 100 by 20 box (5, 5) lies on the
// diagonal from the corner and is Left, while (5, 4), one higher, is Up. At half height (9, 10) is
// still Left but (10, 10) is Down, because the left wedge ends where the two diagonals meet.
TEST(SideOfBoxTest, WedgesRunFromTheCornersToTheMiddleLine) {
  const Rect wide(0, 0, 100, 20);
  const Rect tall(0, 0, 20, 100);
  const Rect odd(0, 0, 100, 21);
  const struct {
    Rect box;
    Point point;
    Direction side;
  } cases[] = {
      {wide, {9, 10}, Direction::Left},   {wide, {10, 10}, Direction::Down},
      {wide, {5, 5}, Direction::Left},    {wide, {5, 4}, Direction::Up},
      {wide, {5, 16}, Direction::Down},   {wide, {50, 9}, Direction::Up},
      {wide, {90, 10}, Direction::Right}, {wide, {95, 4}, Direction::Up},
      {tall, {9, 50}, Direction::Left},   {tall, {10, 50}, Direction::Right},
      {odd, {89, 10}, Direction::Right},  {odd, {88, 10}, Direction::Down},
      {tall, {10, 9}, Direction::Up},     {tall, {10, 91}, Direction::Down},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(SideOfBox(row.box, row.point), row.side) << row.point.H() << ", " << row.point.V();
  }
}

TEST_F(MouseTest, AClickSelectsAndADoubleClickToggles) {
  driver.PickMenu(Command::FullView);
  const Spot to = On(memo, "header", "to*");
  driver.Click(to.window, to.point);
  EXPECT_EQ(Selected(), "to{#PCDATA}*");

  driver.Click(to.window, {2, 2});
  EXPECT_EQ(Selected(), "to{#PCDATA}*");
  EXPECT_FALSE(platform::MouseTrapper());

  driver.DoubleClick(to.window, to.point);
  EXPECT_EQ(Selected(), "to*");
  driver.DoubleClick(to.window, to.point);
  EXPECT_EQ(Selected(), "to{#PCDATA}*");
  EXPECT_FALSE(Memo().IsModified());
}

// The same point is double clicked twice, so the second click finds the item only if the first
// left it in place, although closing and opening it changes the layout around it.
TEST_F(MouseTest, ADoubleClickedItemKeepsItsPlaceInTheWindow) {
  ViewPort& view = Open(MakeLargeModel(100));
  driver.PickMenu(Command::ExpandAll);
  driver.Resize(view.GetWindow(), {200, 150});
  ViewNode* item = view.RootViewNodes().Head();
  const int middle = view.GetTreeExtent().Center().V();
  // Takes the last reference in the walk that starts above the tree's middle and has an extent
  // over 40 high, so that toggling it shifts other items. The range is bound once, before item is
  // reassigned, so the assignment does not disturb the loop.
  for (ViewNode* other : item->Subtree()) {
    const bool opensAGroup = other->IsReference() && other->GetExtent().Height() > 40;
    if (opensAGroup && other->GetBox().Top() < middle) item = other;
  }
  view.ScrollBy(view.GetVisibleRect().Center() - item->GetBox().Center());
  const platform::Point place = PointOn(view, *item);

  for (const bool open : {false, true}) {
    driver.DoubleClick(view.GetWindow(), place);
    EXPECT_EQ(item->FirstChild() != nullptr, open);
    EXPECT_EQ(PointOn(view, *item), place);
  }
}

TEST_F(MouseTest, APointSelectsAnItemWithItsIndicatorAndEmptySpaceTheRoot) {
  const Point date = ItemIn(memo, "header", "date?").GetBox().Center();
  EXPECT_EQ(memo.SelectAt(date), &ItemIn(memo, "header", "date?"));
  EXPECT_EQ(memo.SelectAt({-5, -5}), &ItemIn(memo, "memo"));
}

// A move takes the item out and puts it in elsewhere, yet one undo reverts both and one redo
// repeats both.
TEST_F(MouseTest, ADragMovesAndOneUndoRestores) {
  Hover(On(memo, "header", "from"), At(Direction::Up, memo, "header", "to*"));
  EXPECT_TRUE(Shows(CursorId::DropAbove));
  driver.Drop();
  EXPECT_EQ(Content("header"), "((from & to*), date?, (subject | keyword+))");
  EXPECT_EQ(Selected(), "from{#PCDATA}");
  EXPECT_EQ(memo.GetTitle(), "* Company Memorandum");
  EXPECT_EQ(driver.ShownCursor(), platform::kArrowCursor);

  Undo();
  EXPECT_EQ(Content("header"), kHeader);
  driver.Press(Ctrl('R'));
  EXPECT_EQ(Content("header"), "((from & to*), date?, (subject | keyword+))");
}

// Siblings in a vertical tree run from left to right, so the right side of date? means after it,
// as the lower side does in a horizontal tree.
TEST_F(MouseTest, WithCtrlADragCopiesAndInAVerticalTreeTheSidesTurn) {
  driver.PickMenu(Command::VerticalTree);
  Hover(On(memo, "header", "to*"), At(Direction::Right, memo, "header", "date?"), kCopying);
  EXPECT_TRUE(Shows(CursorId::DropRight));
  driver.Drop(kCopying);
  EXPECT_EQ(Content("header"), "((to* & from), date?, to*, (subject | keyword+))");
  Undo();
  EXPECT_EQ(Content("header"), kHeader);
}

TEST_F(MouseTest, EachSideOfATargetHasItsCursor) {
  ViewPort& view = Show({{"doc", "(target, b)"}});
  const std::pair<Direction, CursorId> sides[] = {{Direction::Left, CursorId::DropLeft},
                                                  {Direction::Up, CursorId::DropAbove},
                                                  {Direction::Right, CursorId::DropRight},
                                                  {Direction::Down, CursorId::DropBelow}};
  Hover(OnShelf(shelf_item::kSelection), On(view, "doc", "b"));
  for (const auto& [side, cursor] : sides) {
    const Spot spot = At(side, view, "doc", "target");
    driver.MouseMove(spot.window, spot.point);
    EXPECT_TRUE(Shows(cursor)) << static_cast<int>(side);
  }
  driver.Drop();
  EXPECT_EQ(Content("doc"), "(target, (|), b)");
}

TEST_F(MouseTest, AFoldCanNeitherBeDraggedNorGivenAnIndicator) {
  ViewPort& view = Show({{"doc", "(a, b)"}});
  Pick("doc", "a");
  driver.Press('.');
  Drag(On(view, "doc", "a"), At(Direction::Down, view, "doc", "b"));
  Drag(OnShelf(shelf_item::kOneOrMore), On(view, "doc", "a"));
  EXPECT_EQ(Content("doc"), "(a, b)");
}

TEST_F(MouseTest, AMoveSurvivesTheDropClosingTheTreeThatItCameFrom) {
  ViewPort& view = Show({{"doc", "(a, b)"}, {"a", "(c, a2)"}, {"spare", "(x, y)"}});
  // Referenced, the dragged root loses its root item in the middle of the drop.
  Drag(On(view, "spare"), At(Direction::Down, view, "doc", "b"));
  EXPECT_EQ(Shown(), "doc{(a{(c, a2)}, b, spare{(x, y)})}");
  // By now spare is an item inside doc, so this drag takes it out of doc's content and puts it
  // into a's, ahead of c.
  Drag(On(view, "spare"), At(Direction::Up, view, "a", "c"));
  EXPECT_EQ(Shown(), "doc{(a{(spare{(x, y)}, c, a2)}, b)}");
}

// The Spots of all rows are computed before the first drag, which works because a refused drop
// leaves the layout as it was.
TEST_F(MouseTest, ARefusedDropSaysWhyAndChangesNothing) {
  const struct {
    Spot from, to;
    std::string_view reason;
  } cases[] = {
      {OnShelf(shelf_item::kOneOrMore), On(memo, "memo"), "Roots cannot have occurrences"},
      {On(memo, "header", "(to* & from)"), At(Direction::Down, memo, "header", "from"),
       "Cannot move an object into itself."},
      {On(memo, "header", "from"), At(Direction::Left, memo, "memo"),
       "Cannot insert populated object as parent."},
  };
  for (const auto& row : cases) {
    Hover(row.from, row.to);
    EXPECT_EQ(Status(), row.reason);
    EXPECT_TRUE(Shows(CursorId::NoDrop));
    driver.Drop();
    EXPECT_EQ(Status(), "");
  }
  EXPECT_FALSE(Memo().IsModified());
  EXPECT_FALSE(Memo().Journal().CanUndo());
}

// An indicator replaces the one on its target, so kOne strips the star from to*. The connector
// dropped on the left becomes the parent of date?, and the element dropped below date? then joins
// it there as (date? | cc).
TEST_F(MouseTest, TheShelfGivesIndicatorsConnectorsAndElements) {
  Drag(OnShelf(shelf_item::kZeroOrOne), On(memo, "header", "from"));
  Drag(OnShelf(shelf_item::kOne), On(memo, "header", "to*"));
  Drag(OnShelf(shelf_item::kSelection), At(Direction::Left, memo, "header", "date?"));
  EXPECT_CALL(dialogs, ChooseElement).WillOnce([](ViewPort& view, ModelNode& node) {
    return view.Model().RetargetElementReference(&node, "cc");
  });
  Drag(OnShelf(shelf_item::kElement), At(Direction::Down, memo, "header", "date?"));
  EXPECT_EQ(Content("header"), "((to & from?), (date? | cc), (subject | keyword+))");
  // Four drops make four undo steps: inserting the element and naming it in the dialog count as
  // one.
  for (int step = 0; step < 4; ++step) Undo();
  EXPECT_EQ(Content("header"), kHeader);
}

// Undo and Content act on the front view, so the last check holds only if the memorandum is in
// front after the drop and its own journal has the change, not the manual's.
TEST_F(MouseTest, AnIndicatorFromAnotherModelIsUndoneWhereItWasDropped) {
  Model& manual = ManualView().Model();
  manual.RemoveSubtree(NodeIn(manual, "doc", "rear"));
  Drag(On(ManualView(), "doc", "?"), On(memo, "header", "from"), kCopying);
  EXPECT_EQ(ContentOf(Memo(), "header"), "((to* & from?), date?, (subject | keyword+))");
  Undo();
  EXPECT_EQ(Content("header"), kHeader);
}

TEST_F(MouseTest, ASubtreeDraggedToAnotherModelBringsItsDefinitions) {
  ViewPort& manual = ManualView();
  Drag(On(memo, "header", "date?"), At(Direction::Up, manual, "doc", "front"));
  EXPECT_EQ(&Front(), &manual);
  EXPECT_EQ(Selected(), "date{%dateprt{(year{#PCDATA}, month{#PCDATA}, day{#PCDATA})}}?");
  EXPECT_EQ(ContentOf(Memo(), "header"), "((to* & from), (subject | keyword+))");
  EXPECT_EQ(memo.GetTitle(), "* Company Memorandum");
  EXPECT_EQ(manual.GetTitle(), "* 38784c Subset");

  // Each model is undone by itself: the first undo reaches the manual, now in front, and the
  // memorandum must be activated before its half can be undone.
  Undo();
  EXPECT_EQ(Content("date"), "<undefined>");
  Activate(memo);
  Undo();
  EXPECT_EQ(Content("header"), kHeader);
}

// The drag copies, so the memorandum stays unmodified and Escape closes it without asking; a
// question would fail on the strict mock. After that memo refers to a closed view and must not be
// used.
TEST_F(MouseTest, ASubtreeKeptOnTheShelfOutlivesItsModel) {
  Drag(On(memo, "header", "date?"), FirstCell(), kCopying);
  driver.Press(Key::Escape);
  Drag(FirstCell(), At(Direction::Up, ManualView(), "doc", "front"));
  EXPECT_EQ(ContentOf(ManualView().Model(), "%dateprt"), "(year, month, day)");
}

TEST_F(MouseTest, TheTrashCanTakesAnItemAndThenItsDefinition) {
  Drag(On(memo, "header", "from"), OnShelf(shelf_item::kTrashCan));
  EXPECT_EQ(Content("header"), "((to*), date?, (subject | keyword+))");
  EXPECT_EQ(memo.GetTitle(), "* Company Memorandum");
  Drag(On(memo, "from"), OnShelf(shelf_item::kTrashCan));
  EXPECT_EQ(Content("from"), "<undefined>");
  Undo();
  EXPECT_EQ(Content("from"), "#PCDATA");
  Undo();
  EXPECT_EQ(Content("header"), kHeader);
  driver.Press(Ctrl('R'));
  EXPECT_EQ(Content("from"), "#PCDATA");
  driver.Press(Ctrl('R'));
  EXPECT_EQ(Content("from"), "<undefined>");
}

TEST_F(MouseTest, AReadOnlyItemCanBeCopiedButNotMoved) {
  NodeIn(Memo(), "header", "from")->SetReadOnly(true);
  Drag(On(memo, "header", "from"), At(Direction::Up, memo, "header", "to*"));
  EXPECT_EQ(Content("header"), kHeader);
  Drag(On(memo, "header", "from"), At(Direction::Up, memo, "header", "to*"), kCopying);
  EXPECT_EQ(Content("header"), "((from & to* & from), date?, (subject | keyword+))");
}

TEST_F(MouseTest, AnEditOrACloseInMidDragEndsIt) {
  Drag(On(memo, "header", "from"), At(Direction::Up, memo, "header", "to*"));
  Hover(On(memo, "header", "from"), At(Direction::Down, memo, "header", "date?"));
  // Reverts the first drag while the second is under way. If the drop still went through, from
  // would land after date? and the header would differ from kHeader.
  Memo().Journal().Undo();
  driver.Drop();
  EXPECT_EQ(Content("header"), kHeader);

  Hover(OnShelf(shelf_item::kPcdata), At(Direction::Down, memo, "header", "date?"));
  Memo().RemoveSubtree(NodeIn(Memo(), "memo", "header"));
  driver.Drop();

  Hover(On(memo, "memo", "body"), At(Direction::Up, ManualView(), "doc", "front"));
  // The source of the drag goes away here, and memo must not be used from this point on.
  memo.Close();
  driver.Drop();
  EXPECT_FALSE(ManualView().Model().IsModified());
  EXPECT_FALSE(platform::MouseTrapper());
}

TEST_F(MouseTest, ZoomInTakesOneRectanglePulledEitherWay) {
  const platform::Window window = memo.GetWindow();
  driver.Resize(window, {400, 250});
  const Rect whole = memo.GetVisibleRect();
  const auto zoom = [&](platform::Point from, platform::Point to) {
    memo.SendCommand(Command::ZoomToFullView);
    driver.Press(Ctrl('I'));
    driver.Press(Ctrl('I'));
    driver.MouseMove(window, from);
    EXPECT_TRUE(Shows(CursorId::Zoom));
    driver.Drag(window, from, window, to);
    EXPECT_EQ(driver.ShownCursor(), platform::kArrowCursor);
    return memo.GetVisibleRect();
  };
  const Rect zoomed = zoom({200, 40}, {380, 120});
  EXPECT_LT(zoomed.Width(), whole.Width());
  EXPECT_GT(zoomed.Left(), whole.Left());
  EXPECT_EQ(zoom({380, 120}, {200, 40}), zoomed);
  EXPECT_FALSE(driver.IsMenuChecked(Command::TrackSelected));
  EXPECT_FALSE(driver.IsMenuChecked(Command::FullView));
}

TEST_F(MouseTest, AZoomThatIsInterruptedLeavesNoBandBehind) {
  const platform::Window window = memo.GetWindow();
  driver.Press(Ctrl('I'));
  const std::vector<Color> before = driver.Pixels(window);
  const Rect visible = memo.GetVisibleRect();
  driver.BeginDrag(window, {20, 20}, window, {120, 90});
  EXPECT_TRUE(driver.Pixels(window) != before);

  Activate(ManualView());
  driver.Drop();
  EXPECT_TRUE(driver.Pixels(window) == before);
  EXPECT_EQ(memo.GetVisibleRect(), visible);
}

class HeldButtonTest : public MouseTest {
 protected:
  // A report takes no part in the mouse, so it never traps it.
  platform::Window PressInAReport() {
    const ReportWindow& report = OpenReport(*this, Memo(), {.kind = ReportKind::Terminals});
    driver.PickMenu(Command::WindowTile);
    const platform::Window window = report.GetWindow();
    driver.MouseDown(window, platform::GetClientRect(window).Center());
    return window;
  }
};

TEST_F(HeldButtonTest, NoKeyClosesAWindowUnderTheButton) {
  const platform::Window report = PressInAReport();
  // The accelerator, the shortcut of the document's own menu, and the menu bar's mnemonic.
  for (const std::vector<KeyStroke>& keys :
       std::vector<std::vector<KeyStroke>>{{Key::Escape}, {Ctrl('W')}, {Alt('F'), 'C'}}) {
    for (const KeyStroke key : keys) driver.Press(key);
    ASSERT_TRUE(platform::IsOpen(report));
    EXPECT_FALSE(driver.IsInMenu());
  }
  driver.Drop();
  driver.Press(Key::Escape);
  EXPECT_FALSE(platform::IsOpen(report));
}

// The first button is still held when its window closes. The right click in between ends with a
// release, but not the last one; the mouse has to be free once Drop lets go of the first button.
TEST_F(HeldButtonTest, TheLastReleaseFreesTheMouseThoughThePressedWindowHasGone) {
  const platform::Window report = PressInAReport();
  platform::CloseWindow(report);
  const Spot date = On(memo, "header", "date?");
  driver.MouseDown(date.window, date.point, {.button = MouseButton::Right});
  driver.MouseUp(date.window, date.point, {.button = MouseButton::Right});
  driver.Drop();
  EXPECT_FALSE(platform::MouseTrapper());

  // The pointer then drags nothing along.
  driver.MouseMove(ManualView().GetWindow(), PointOn(ManualView(), ItemIn(ManualView(), "doc")));
  EXPECT_EQ(driver.ShownCursor(), platform::kArrowCursor);
}

}  // namespace
}  // namespace varnolt
