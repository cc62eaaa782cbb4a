/*
 * Checks the indented list, where a row is one node height and items follow one another along it.
 * A small model is opened for each test: doc and its connector fill row 0, and a, b and c start
 * rows 1 to 3. Expected boxes are worked out from the row height, the indent and text widths.
 */
#include "views/layout/layout_fixture.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

class IndentedListTest : public LayoutTest {
 protected:
  // The base class goes first, as a view can be opened only in the running program.
  void SetUp() override {
    LayoutTest::SetUp();
    OpenExpanded(ModelOf({{"doc", "(a, b+, c)"}, {"a", "EMPTY"}}), ViewType::IndentedList);
  }
};

TEST_F(IndentedListTest, AnOnlyChildContinuesTheRowAndOthersAreIndentedBelow) {
  const int row = View().NodeHeight();
  const int step = View().GetSpacing(ViewType::IndentedList).H();
  const ViewNode& a = Item("a is");
  const ViewNode& b = Item("b...");

  EXPECT_EQ(Root().FirstChild()->GetBox().TopLeft(), Point(Item("doc is").GetBox().Right(), 0));
  EXPECT_EQ(a.GetBox(), Rect(step, row, step + View().TextWidth("a is"), 2 * row));
  EXPECT_EQ(Item("EMPTY").GetBox().TopLeft(), Point(a.GetBox().Right(), row));
  // The plus sign starts row 2 and b, its only child, continues it.
  EXPECT_EQ(b.GetBox().TopLeft(), Point(b.Parent()->GetBox().Right(), 2 * row));
  EXPECT_EQ(Root().GetExtent().Bottom(), 4 * row);
  EXPECT_FALSE(Item("c...").ShowPath());

  // The list needs four rows, but layout already refuses a start twelve rows before the limit.
  EXPECT_FALSE(Root().Layout(0, kWorldLimit - 12 * row, View(), 0));
  EXPECT_FALSE(Root().Layout(kWorldLimit - 100, 0, View(), 0));
}

TEST_F(IndentedListTest, ArrowsReadAlongRowsAndMoveBetweenThem) {
  // Each move starts where the one before ended. Down stays put on the last row, and Left from the
  // start of a row goes to the end of the row above.
  const struct {
    Key key;
    const ViewNode* target;
  } moves[] = {
      {Key::Right, &Item("EMPTY")}, {Key::Left, &Item("a is")}, {Key::Down, Item("b...").Parent()},
      {Key::Down, &Item("c...")},   {Key::Down, &Item("c...")}, {Key::Left, &Item("b...")},
      {Key::Up, &Item("EMPTY")},
  };
  View().SelectNode(&Item("a is"));
  for (const auto& [key, target] : moves) {
    driver.Press(key);
    EXPECT_EQ(View().SelectedNode(), target) << "key " << static_cast<int>(key);
  }
}

TEST_F(IndentedListTest, AFoldTakesOneRowAndArrowsCrossIt) {
  ViewNode& mark = Item("a is");
  HideStructure(mark);
  View().SelectNode(HideStructure(*mark.NextSibling()));
  Repaint();

  EXPECT_EQ(mark.LabelText(), " . . . ");
  EXPECT_EQ(mark.GetExtent(), mark.GetBox());
  // Both folded siblings share the one row of the mark, so c follows directly.
  EXPECT_EQ(Item("c...").GetBox().Top(), mark.GetBox().Bottom());
  driver.Press(Key::Up);
  EXPECT_EQ(View().SelectedNode(), &mark);
}

TEST_F(IndentedListTest, EveryItemIsAFilledBoxAndAClickSelects) {
  for (ViewNode* item : ShownItems()) {
    driver.Click(View().GetWindow(), DevicePoint(item->GetBox().Center()));
    // A click on content selects its indicator, if it has one.
    EXPECT_EQ(View().SelectedNode(), OccurrenceItemOf(item)) << item->LabelText();
  }
  for (const ViewNode* item : ShownItems()) {
    // The last click of the loop above was on c, the last item in pre-order.
    const bool selected = item == &Item("c...");
    EXPECT_EQ(PixelAt(item->GetBox().TopLeft()),
              GetTreeColor(selected ? TreeColor::SelectedFill : TreeColor::ExpandedFill))
        << item->LabelText();
  }
}

}  // namespace
}  // namespace varnolt
