/*
 * Drives the selection with real key presses in both tree layouts. Tests name a move by its place
 * in the tree, and Arrow finds the key for it in the current layout, so one expectation serves
 * both. After presses the key and gives the item that was reached, with any indicator skipped. The
 * ring of visited items is also tested by itself.
 */
#include "views/layout/layout_fixture.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

class NavigationTest : public TreeLayoutsTest {
 protected:
  void SetUp() override {
    TreeLayoutsTest::SetUp();
    OpenExpanded(ModelOf({{"doc", "(a, b*, c) +(n)"}, {"a", "(p, q, r)"}, {"c", "(s | t)+"}}),
                 GetParam());
  }

  Key Arrow(InsertMode move) const {
    switch (View().DirectionForMode(move)) {
      case Direction::Up: return Key::Up;
      case Direction::Down: return Key::Down;
      case Direction::Left: return Key::Left;
      case Direction::Right: return Key::Right;
    }
    return Key::None;
  }

  // The selection, without its indicator.
  ViewNode* After(KeyStroke stroke) {
    driver.Press(stroke);
    // OccurrenceItemOf gives the indicator of an item that has one, so this holds only if the
    // selection rests on the indicator and not on its content.
    EXPECT_EQ(OccurrenceItemOf(View().SelectedNode()), View().SelectedNode());
    return SkipOccurrenceItem(View().SelectedNode());
  }
};

INSTANTIATE_TEST_SUITE_P(Both, NavigationTest, TreeLayouts(), TreeLayoutName);

TEST_P(NavigationTest, ArrowsGoToTheLevelChildAndBackToTheParent) {
  View().SelectNode(&Item("a"));
  EXPECT_EQ(After(Arrow(InsertMode::LastChild)), Item("q").Parent());
  // Of p, q and r, the middle one is level with the connector. It has no children, so the next
  // press stays there.
  EXPECT_EQ(After(Arrow(InsertMode::LastChild)), &Item("q"));
  EXPECT_EQ(After(Arrow(InsertMode::LastChild)), &Item("q"));

  View().SelectNode(&Item("s"));
  EXPECT_EQ(After(Arrow(InsertMode::Above)), Item("s").Parent());
  // The connector and its plus sign are passed in one step.
  EXPECT_EQ(After(Arrow(InsertMode::Above)), &Item("c"));
}

TEST_P(NavigationTest, SidewaysMovesCrossToOtherBranchesAndRetraceTheirWay) {
  View().SelectNode(&Item("q"));
  EXPECT_EQ(After(Arrow(InsertMode::After)), &Item("r"));
  const ViewNode* beyond = After(Arrow(InsertMode::After));
  EXPECT_FALSE(IsInSubtree(beyond, &Item("a")));
  // The way back leads to r because it was visited last.
  EXPECT_EQ(After(Arrow(InsertMode::Before)), &Item("r"));
  EXPECT_EQ(After(Arrow(InsertMode::After)), beyond);

  View().SelectNode(&Item("p"));
  EXPECT_EQ(After(Arrow(InsertMode::Before)), &Item("p"));
}

TEST_P(NavigationTest, FoldedItemsAreSteppedOver) {
  ViewNode& a = Item("a");
  HideStructure(a);
  HideStructure(*a.NextSibling());
  View().SelectNode(&Item("c"));
  View().Relayout(false);

  EXPECT_EQ(After(Arrow(InsertMode::Before)), &a);
  // A folded item keeps its children out of reach.
  EXPECT_EQ(After(Arrow(InsertMode::LastChild)), &a);
}

TEST_P(NavigationTest, JumpsPassConnectorsAndGoToTheRootOrTheNextLeaf) {
  View().SelectNode(&Item("a"));
  EXPECT_EQ(After(Ctrl(Key::PageDown)), &Item("q"));
  EXPECT_EQ(After(Ctrl(Key::PageUp)), &Item("a"));
  // Leaves come in tree order across branches. The second t shows that the last press goes
  // nowhere.
  for (const char* leaf : {"p", "q", "r", "b", "s", "t", "t"}) {
    EXPECT_EQ(After(Ctrl(Key::End)), &Item(leaf)) << leaf;
  }
  EXPECT_EQ(After(Ctrl(Key::PageUp)), &Item("c"));
  EXPECT_EQ(After(Ctrl(Key::Home)), &Root());
}

TEST(VisitedRingTest, RetracesTheLatestStepsAndEndsAtADeletedItem) {
  std::vector<std::unique_ptr<ViewNode>> items(25);
  VisitedRing ring;
  for (std::unique_ptr<ViewNode>& item : items) {
    item = NewViewItem(ViewType::HorizontalTree, NodeKind::PCData);
    ring.Push(InsertMode::After, item.get());
  }
  EXPECT_EQ(ring.Step(InsertMode::After), nullptr);
  // Of 25 items only the latest 19 can be reached, 24 down to 6.
  for (std::size_t index = 23; index >= 6; --index) {
    EXPECT_EQ(ring.Step(InsertMode::Before), items[index].get());
  }
  EXPECT_EQ(ring.Step(InsertMode::Before), nullptr);

  items[8].reset();
  // The failed step back left the position at item 6. Item 8 is gone, so the way forward ends at
  // 7.
  EXPECT_EQ(ring.Step(InsertMode::After), items[7].get());
  EXPECT_EQ(ring.Step(InsertMode::After), nullptr);
}

}  // namespace
}  // namespace varnolt
