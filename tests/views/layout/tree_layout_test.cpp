/*
 * Checks where the tree layouts put boxes, how large they are and which item a point hits. Boxes,
 * extents and gaps are turned before they are compared, so that children always lie to the right
 * of their parent and siblings below one another. Exact positions are checked on small models,
 * while ExpectSoundGeometry checks the general rules on any tree that is open.
 */
#include "support/model/large_model.h"
#include "support/model/samples.h"
#include "views/layout/layout_fixture.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

// Rectangles are turned, so that one expectation serves both layouts.
class TreeLayoutTest : public TreeLayoutsTest {
 protected:
  Rect Box(const ViewNode& item) { return AxesOf(GetParam()).Turn(item.GetBox()); }
  Rect Extent(const ViewNode& item) { return AxesOf(GetParam()).Turn(item.GetExtent()); }
  Point Gap() { return AxesOf(GetParam()).Turn(View().GetSpacing(GetParam())); }

  // Compares each shown item with every other, so the time grows with the square of their number.
  // Content inside its indicator's box is not among them, as it would count as an overlap. A
  // failed assertion ends only this helper, not the test that called it.
  void ExpectSoundGeometry() {
    const std::vector<ViewNode*> items = ShownItems();
    for (const ViewNode* item : items) {
      const Rect box = item->GetBox();
      ASSERT_TRUE(box.HasArea() && box.Left() >= 0 && box.Top() >= 0) << item->LabelText();
      // The union equals the extent only if the box lies wholly inside it.
      ASSERT_EQ(Rect(box).Union(item->GetExtent()), item->GetExtent()) << item->LabelText();
      for (const ViewNode* other : items) {
        ASSERT_TRUE(other == item || !other->GetBox().Intersects(box))
            << item->LabelText() << " overlaps " << other->LabelText();
      }
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Both, TreeLayoutTest, TreeLayouts(), TreeLayoutName);

TEST_P(TreeLayoutTest, InTheSamplesNoBoxesOverlapAndEachItemCanBeClicked) {
  for (const SampleModel sample : SampleModelTable) {
    OpenExpanded(LoadSample(sample), GetParam());
    driver.Resize(View().GetWindow(), {200, 90});  // a tree that fits is never shown smaller
    for (const double scale : {0.5, 1.0, 0.7}) {
      Zoom(scale);
      ExpectSoundGeometry();
    }
    for (ViewNode* item : ShownItems()) {
      const Point center = item->GetBox().Center();
      // The shift brings the item to the middle of the small window. It must come before
      // DevicePoint, which uses the mapping as it is after scrolling.
      View().ScrollBy(View().GetVisibleRect().Center() - center);
      driver.Click(View().GetWindow(), DevicePoint(center));
      ASSERT_EQ(View().SelectedNode(), OccurrenceItemOf(item)) << item->LabelText();
    }
  }
}

TEST_P(TreeLayoutTest, ChildrenAreStackedBesideTheirParent) {
  OpenExpanded(ModelOf({{"doc", "(a, (b & c)+, d?)"}}), GetParam());
  const ViewNode& a = Item("a");
  const ViewNode& comma = *a.Parent();
  const ViewNode& plus = *a.NextSibling();
  const ViewNode& ampersand = *plus.FirstChild();
  const ViewNode& optional = *plus.NextSibling();

  // A leaf's extent is its label and one gap, so neighbours can be stacked edge to edge and still
  // stand apart.
  EXPECT_EQ(Extent(a).BottomRight() - Extent(a).TopLeft(),
            AxesOf(GetParam()).Turn(a.LabelSize(View())) + Gap());
  EXPECT_EQ(Extent(plus).Top(), Extent(a).Bottom());
  // The comb starts one gap from the root, ends at its children and runs from the centre of the
  // first to the centre of the last.
  EXPECT_EQ(Box(comma), Rect(Box(Root()).Right() + Gap().H(), Box(a).Center().V(), Box(a).Left(),
                             Box(optional).Center().V()));
  EXPECT_EQ(Box(Root()).Center().V(), Box(comma).Center().V());
  // Behind an indicator there is no gap, and this connector spans its children from edge to edge
  // instead of from centre to centre.
  EXPECT_EQ(Box(ampersand), Rect(Box(plus).Right(), Box(Item("b")).Top(), Box(Item("b")).Left(),
                                 Box(Item("c")).Bottom()));
  EXPECT_FALSE(Item("d").IsShown());
  EXPECT_EQ(Box(optional), Box(Item("d")));
}

TEST_P(TreeLayoutTest, ExceptionsStartBelowTheLabelAndSmallContentIsCentred) {
  SetTreeSpacing(40, TreeSpacing::ConnectorSize);
  OpenExpanded(
      ModelOf({{"doc", "(a-long-name, b)"}, {"a-long-name", "(,) -(c)"}, {"b", "-(c) +(d)"}}),
      GetParam());

  const ViewNode& name = Item("a-long-name");
  const Rect content = Extent(*name.FirstChild());
  // The content is lower than the label, so it is centred in the label's height plus one gap. The
  // tolerance of 1 allows for rounding.
  EXPECT_NEAR(content.Center().V(), Extent(name).Top() + (Box(name).Height() + Gap().V()) / 2.0, 1);
  EXPECT_EQ(Extent(*name.LastChild()).Top(), Extent(name).Top() + Box(name).Height() + Gap().V());
  // With exceptions and no other content, half a gap separates the box from the first of them.
  EXPECT_EQ(Box(Item("b")).Bottom(), Extent(*Item("b").FirstChild()).Top() - Gap().V() / 2);
  ExpectSoundGeometry();
}

TEST_P(TreeLayoutTest, ALongLabelOverALopsidedSubtreeKeepsClearOfItsNeighbours) {
  // The two grandchildren differ greatly in width, which makes the subtree lean to one side under
  // its long label.
  OpenExpanded(ModelOf({{"doc", "(x, a-very-long-name-indeed, y)"},
                        {"a-very-long-name-indeed", "(i, another-rather-long-name)"}}),
               GetParam());
  ExpectSoundGeometry();
}

TEST_P(TreeLayoutTest, LabelsMakeRoomForTagPointsSignsAndMarks) {
  OpenExpanded(ModelOf({{"doc", "(ab, ab?, %ab, doc, #PCDATA*)"}}), GetParam());
  const int height = View().NodeHeight();
  const int padding = View().FontHeight() / 2;
  // What remains of a box's width after the text and the usual padding is the room for signs and
  // marks.
  const auto spare = [&](const ViewNode& item) {
    return item.GetBox().Width() - View().TextWidth(item.LabelText()) - padding;
  };

  EXPECT_EQ(spare(Item("ab")), 0);
  EXPECT_EQ(spare(Item("ab", 1)), height);
  EXPECT_EQ(spare(Item("%ab")), View().FontHeight() * 3 / 4);
  // The bar that marks the root stands in the middle of this room, a quarter of the node height
  // from the edge. The recursive reference gets as much at its other end.
  EXPECT_EQ(spare(Root()), height / 2);
  EXPECT_EQ(spare(Item("doc", 1)), height / 2);
  // One node height is for the sign and one for the symbol.
  EXPECT_EQ(Item("PCDATA").GetBox().Width(), 2 * height);

  const int undefined = View().TextWidth("Undefined") + padding;
  EXPECT_EQ(NewViewItem(GetParam(), NodeKind::Undefined)->LabelSize(View()),
            Point(undefined, undefined));
  // A new reference that names no element still gets a size, so its box is never empty.
  EXPECT_EQ(NewViewItem(GetParam(), NodeKind::ElementRef)->LabelSize(View()), Point(1, 1));
}

TEST_P(TreeLayoutTest, HitsCountEdgesAndNameTheSide) {
  OpenExpanded(ModelOf({{"doc", "(a, b)"}}), GetParam());
  ViewNode& a = Item("a");
  const Point corner = a.GetBox().BottomRight();

  // The right and bottom edges belong to the box. One unit beyond a single edge names that side,
  // and one beyond both is no hit.
  EXPECT_EQ(a.HitTest(corner), kInsideBox);
  EXPECT_EQ(a.HitTest(corner + Point(1, 0)), kRightOfBox);
  EXPECT_EQ(a.HitTest(corner + Point(0, 1)), kBelowBox);
  EXPECT_EQ(a.HitTest(corner + Point(1, 1)), std::nullopt);
  EXPECT_FALSE(a.BoxContains(corner + Point(1, 1), View(), false));
  // The last argument lets points just outside the box count as well.
  EXPECT_TRUE(a.BoxContains(corner + Point(1, 1), View(), true));
  EXPECT_EQ(HitTestSubtree(Root(), corner), &a);
  // The corner of the extent is in the gap, where there is no box.
  EXPECT_EQ(HitTestSubtree(Root(), Root().GetExtent().BottomRight()), nullptr);
}

TEST_P(TreeLayoutTest, NothingIsPlacedNearTheEndOfTheWorld) {
  OpenExpanded(ModelOf({{"doc", "(a, b)"}}), GetParam());
  EXPECT_TRUE(Root().Layout(31000, 31000, View(), 0));
  EXPECT_FALSE(Root().Layout(kWorldLimit - 100, 0, View(), 0));
  EXPECT_FALSE(Root().Layout(0, kWorldLimit - 100, View(), 0));

  OpenExpanded(MakeLargeModel(3000), GetParam());
  EXPECT_EQ(Status(), "Tree too large for display.");
  // When the tree does not fit, the root is left without children, and what remains must still be
  // laid out properly.
  EXPECT_EQ(Root().FirstChild(), nullptr);
  ExpectSoundGeometry();
}

TEST_P(TreeLayoutTest, AGapWiderThanTenConnectorsIsNoOverflow) {
  SetTreeSpacing(10, TreeSpacing::ConnectorSize);
  // The gap is twenty times the connector size. If layout took that for an overflow, the root
  // would lose its children as in the test above.
  SetTreeSpacingPoint({200, 200});
  OpenExpanded(ModelOf({{"doc", "(a, b)"}}), GetParam());
  EXPECT_NE(Root().FirstChild(), nullptr);
}

}  // namespace
}  // namespace varnolt
