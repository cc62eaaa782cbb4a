/*
 * Opens small models in a real view and reads the painted window back, to check colours, symbols
 * and lines. The places to probe are taken from the boxes that the layout computed, so a model has
 * to be open and painted before a pixel is read. DrawingTest runs in both tree layouts; where the
 * layout matters, a test works in turned coordinates and turns each probe back before reading it.
 * The painter tests draw straight into an empty part of the window and look at the result without
 * a repaint, which would wipe it.
 */
#include <algorithm>
#include <set>

#include "support/model/samples.h"
#include "views/layout/item_symbols.h"
#include "views/layout/layout_fixture.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

using platform::kBlack;
using platform::kWhite;

class DrawingFixture : public LayoutTest {
 protected:
  // One unit in from the right and one down from the top lies just inside the outline and away
  // from the label, so this is the plain fill.
  Color FillOf(const ViewNode& item) {
    return PixelAt(Point(item.GetBox().Right() - 1, item.GetBox().Top() + 1));
  }

  // Takes a picture of the whole window and cuts the area out row by row. Pixels are found at y *
  // width + x, so the client width must be that of the picture. The right and bottom edges of the
  // area are left out.
  std::vector<std::uint32_t> PixelsIn(Rect world) {
    const std::vector<Color> all = driver.Pixels(View().GetWindow());
    const int width = View().GetClientRect().Width();
    const Rect area = View().Mapping().WorldToDeviceRect(world);
    std::vector<std::uint32_t> pixels;
    for (int y = area.Top(); y < area.Bottom(); ++y) {
      for (int x = area.Left(); x < area.Right(); ++x)
        pixels.push_back(all.at(y * width + x).Rgb());
    }
    return pixels;
  }

  // The count turns into true as soon as one pixel has exactly this colour.
  bool Shows(Rect world, Color color) { return std::ranges::count(PixelsIn(world), color.Rgb()); }
};

class DrawingTest : public DrawingFixture, public testing::WithParamInterface<ViewType> {};

INSTANTIATE_TEST_SUITE_P(Both, DrawingTest, TreeLayouts(), TreeLayoutName);

TEST_P(DrawingTest, FillsTellTheStateOfEachItem) {
  auto model = ModelOf({{"doc", "(open, shut?, bare, locked, bad)"},
                        {"open", "EMPTY"},
                        {"shut", "(doc)"},
                        {"locked", "(bare)"}});
  // The marks are set while the test still owns the model, since OpenExpanded takes it over.
  SetReadOnlyMark(true, false, NodeIn(*model, "locked"));
  NodeIn(*model, "doc", "bad")->SetValidMark(false);
  OpenExpanded(std::move(model), GetParam());
  // With its view children gone but its content still in the model, the item can be expanded
  // again.
  DeleteViewChildren(View(), Item("shut"));
  Repaint();

  EXPECT_EQ(FillOf(Root()), GetTreeColor(TreeColor::SelectedFill));
  EXPECT_EQ(FillOf(Item("open")), GetTreeColor(TreeColor::ExpandedFill));
  EXPECT_EQ(FillOf(Item("EMPTY")), GetTreeColor(TreeColor::TerminalFill));
  EXPECT_EQ(FillOf(Item("shut")), GetTreeColor(TreeColor::ExpandableFill));
  EXPECT_EQ(FillOf(Item("bare")), Color::FromRgb(0xFFFF00));
  EXPECT_EQ(FillOf(Item("locked")), GetTreeColor(TreeColor::ReadOnlyFill));
  EXPECT_EQ(FillOf(Item("bad")), Color::FromRgb(0xFF0000));
  // The root is selected and has the bottom colour at its upper left corner, where an unselected
  // box has the top colour.
  EXPECT_EQ(PixelAt(Root().GetBox().TopLeft()), GetTreeColor(TreeColor::BoxBottom));
  EXPECT_EQ(PixelAt(Item("open").GetBox().TopLeft()), GetTreeColor(TreeColor::BoxTop));

  // An indicator and its content are one box, in one colour.
  View().ChangeSelection(Item("shut").Parent());
  // The sign fills a square of one node height at the left of the shared box, so the content
  // begins here. The three probes cover both sides of the join.
  const Point seam = Item("shut").GetBox().TopLeft() + Point(View().NodeHeight(), 1);
  for (const int offset : {-1, 0, 1}) {
    EXPECT_EQ(PixelAt(seam + Point(offset, 0)), GetTreeColor(TreeColor::SelectedFill));
  }
}

TEST_P(DrawingTest, EveryKindHasASymbolOfItsOwn) {
  OpenExpanded(ModelOf({{"doc", "(a, b, c, d, #PCDATA, [], +, *, ?, (,), (|), (&)) -(x) +(x)"},
                        {"a", "CDATA"},
                        {"b", "RCDATA"},
                        {"c", "EMPTY"},
                        {"d", "ANY"}}),
               GetParam());
  std::set<std::vector<std::uint32_t>> pictures;
  for (const ViewNode* item : ShownItems()) {
    // Named items are told apart by their labels, and a connector with children is stretched to
    // suit them. Empty connectors stay in, as they are drawn as symbols.
    if (item->IsNamed() || (item->FirstChild() && item->Category() == NodeCategory::Connector)) {
      continue;
    }
    // The outline is cut off, since it says nothing about the symbol inside.
    const std::vector<std::uint32_t> pixels = PixelsIn(item->GetBox().Inflated(-1, -1));
    // A single colour would mean that only the fill was drawn.
    EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 1U);
    EXPECT_TRUE(pictures.insert(pixels).second) << "kind " << static_cast<int>(item->Kind());
  }
}

TEST_P(DrawingTest, ConnectorsOpenTowardsTheirChildren) {
  OpenExpanded(ModelOf({{"doc", "((a, b, c), (d | e | f), (g & h & i))"}}), GetParam());
  const Axes axes = AxesOf(GetParam());
  const Color background = GetTreeColor(TreeColor::Background);
  // Looks for a line at the level of the middle child, where lines to the outer children do not
  // interfere. In turned coordinates the probe is three units deep and five across, and a single
  // pixel that is not background is enough. At the far end it covers Right() - 4 to Right() - 2,
  // so it stays inside the connector's box.
  const auto inked = [&](std::string_view middleChild, bool atFarEnd) {
    const Rect box = axes.Turn(Item(middleChild).Parent()->GetBox());
    const int depth = atFarEnd ? box.Right() - 3 : box.Left() + 1;
    const int level = axes.Turn(Item(middleChild).GetBox()).Center().V();
    const auto pixels = PixelsIn(axes.Turn(Rect(depth - 1, level - 2, depth + 2, level + 3)));
    return std::ranges::count(pixels, background.Rgb()) < std::ssize(pixels);
  };

  EXPECT_TRUE(inked("b", false) && inked("b", true)) << "a comb has a tooth for each child";
  EXPECT_TRUE(inked("e", false) && !inked("e", true)) << "a fan reaches only the outer children";
  EXPECT_TRUE(inked("h", false) && !inked("h", true)) << "a bracket bulges away from them";
}

TEST_P(DrawingTest, ExceptionsAreReachedRoundACornerAndForkToTheirMembers) {
  // Set before the view is opened, so that the first layout has gaps wide enough for probes
  // between the boxes.
  SetTreeSpacingPoint({100, 100});
  OpenExpanded(ModelOf({{"doc", "a -(x | y | z)"}}), GetParam());
  const Axes axes = AxesOf(GetParam());
  const Rect root = axes.Turn(Root().GetBox());
  const Rect group = axes.Turn(Item("x").Parent()->GetBox());
  const Rect member = axes.Turn(Item("z").GetBox());
  // The fork's cross line stands a third of the way from the group to its members.
  const int spine = group.Right() + (member.Left() - group.Right()) / 3;

  // The probes follow the line from the root to z: out below the root, round the corner to the
  // group, along the fork and into the member. As z is the last member, the fork must reach past
  // its top edge to get to its centre.
  for (const Point onALine :
       {Point(root.Center().H(), root.Bottom() + 3), Point(group.Left() - 3, group.Center().V()),
        Point(spine, member.Top()), Point(member.Left() - 3, member.Center().V())}) {
    EXPECT_EQ(PixelAt(axes.Turn(onALine)), GetTreeColor(TreeColor::Connectors))
        << testing::PrintToString(onALine);
  }
}

TEST_P(DrawingTest, TheRootIsMarkedAtTheLeftAndARecursiveReferenceAtTheRight) {
  OpenExpanded(ModelOf({{"doc", "(a, doc)"}}), GetParam());
  const int inset = View().NodeHeight() / 4;
  // Reads a column one unit wide, kept three units clear of the outline at both ends. It counts as
  // a bar only if it is white all the way down.
  const auto isBar = [&](const ViewNode& item, bool atLeft) {
    const Rect box = item.GetBox();
    const int h = atLeft ? box.Left() + inset : box.Right() - inset;
    const auto pixels = PixelsIn({h, box.Top() + 3, h + 1, box.Bottom() - 3});
    return std::ranges::count(pixels, kWhite.Rgb()) == std::ssize(pixels);
  };
  EXPECT_TRUE(isBar(Root(), true) && !isBar(Root(), false));
  // Index 1 is the reference inside the content, as the root itself comes first in pre-order.
  EXPECT_TRUE(!isBar(Item("doc", 1), true) && isBar(Item("doc", 1), false));
}

TEST_P(DrawingTest, AConnectorCanBeSelectedAndUnselectedWithoutARepaint) {
  OpenExpanded(ModelOf({{"doc", "(a, b, c)"}}), GetParam());
  const ViewNode& comb = *Root().FirstChild();
  // One unit more on each side, so that a highlight left on the rim would be noticed.
  const Rect area = comb.GetBox().Inflated(1, 1);
  comb.Draw(View(), ItemMode::Selected);
  EXPECT_TRUE(Shows(area, GetTreeColor(TreeColor::SelectedFill)));
  // Nothing is repainted in between, so this drawing has to cover the highlight by itself.
  comb.Draw(View(), ItemMode::Unselected);
  EXPECT_FALSE(Shows(area, GetTreeColor(TreeColor::SelectedFill)));
  EXPECT_TRUE(Shows(area, GetTreeColor(TreeColor::Connectors)));
}

TEST_P(DrawingTest, LabelsFitTheirBoxesAtEveryZoom) {
  OpenExpanded(LoadSample(SampleModel::Memorandum), GetParam());
  const auto expectLabelsToFit = [&] {
    for (const ViewNode* item : Root().Subtree()) {
      if (!item->IsNamed()) continue;
      // Content that is not shown on its own shares its box with the indicator, whose sign takes
      // one node height from the label's room.
      const int sign = item->IsShown() ? 0 : View().NodeHeight();
      // The room is converted to device units, because the canvas measures the text at the size it
      // has on the screen.
      const int room = View().Mapping().WorldToDeviceSize({item->GetBox().Width() - sign, 0}).H();
      ASSERT_LT(View().GetCanvas().TextWidth(item->LabelText()), room)
          << item->LabelText() << " at " << View().Mapping().Scale();
    }
  };
  driver.PickMenu(Command::FullView);
  // In the full view the scale follows the window, which goes through 37 sizes from 120 by 90 to
  // 588 by 441.
  for (int size = 120; size < 600; size += 13) {
    driver.Resize(View().GetWindow(), {size, size * 3 / 4});
    expectLabelsToFit();
  }
}

TEST_P(DrawingTest, ThePrintPreviewShowsOutlinesOnWhite) {
  OpenExpanded(ModelOf({{"doc", "(a, b)"}}), GetParam());
  driver.Press('p');
  driver.Press(Ctrl('k'));

  EXPECT_EQ(PixelAt(View().GetVisibleRect().TopLeft()), kWhite);
  // The root was selected on opening and the child was not, yet both must look the same here.
  for (const ViewNode* item : {&Root(), &Item("a")}) {
    EXPECT_EQ(PixelAt(item->GetBox().TopLeft()), kBlack);
    EXPECT_EQ(FillOf(*item), kWhite);
  }
}

using PainterTest = DrawingFixture;

TEST_F(PainterTest, DrawsOvalsUnderlinesStripesAndOnlySmallPolygons) {
  OpenExpanded(ModelOf({{"doc", "(a)"}}));
  const auto& item = static_cast<const TreeViewNode&>(Item("a"));
  // Near the lower right corner, far from the small tree, with 30 units left below the box for the
  // underline.
  const Rect box = Rect(0, 0, 60, 60).Moved(View().GetVisibleRect().BottomRight() - Point(90, 90));
  const WorldPainter painter = View().Painter();
  const Color background = GetTreeColor(TreeColor::Background);

  // With the two points added next this makes kMaxPoints + 1, one too many. The triangle would
  // cover the centre of the box if it were drawn.
  std::vector<Point> points(WorldPainter::kMaxPoints - 1, box.TopLeft());
  points.insert(points.end(), {Point(box.Right(), box.Top()), box.Center() + Point(0, 9)});
  painter.DrawPolygon(points);
  EXPECT_EQ(PixelAt(box.Center()), background);

  DrawNode(View(), item, NodeShape::Oval, box, ItemMode::Unselected);
  EXPECT_EQ(PixelAt(box.Center()), kWhite);
  // An oval leaves the corners of its box untouched.
  EXPECT_EQ(PixelAt(box.TopLeft()), background);

  DrawNode(View(), item, NodeShape::UnderlinedBox, box, ItemMode::Unselected);
  EXPECT_EQ(PixelAt(Point(box.Center().H(), box.Bottom() + 10)), kBlack);

  const DrawTools tools = View().GetDrawTools();
  const Point start = box.Center();
  painter.DrawStripedLine(start, start + Point(20, 0), true, 3);
  std::set<std::uint32_t> lastStripe;
  // The line is three units thick, so offset 2 is its last row, and 20 units are long enough to
  // meet both colours.
  for (int h = 0; h < 20; ++h) lastStripe.insert(PixelAt(start + Point(h, 2)).Rgb());
  EXPECT_EQ(lastStripe, (std::set{kBlack.Rgb(), kWhite.Rgb()}));
  // Drawing must put the tools back as it found them, or later painting would use the wrong ones.
  EXPECT_EQ(View().GetDrawTools(), tools);
}

TEST_F(PainterTest, TextStandsOnAWorldPointAndShrinksToFitARectangle) {
  OpenExpanded(ModelOf({{"doc", "(a)"}}));
  const Point foot = View().GetVisibleRect().BottomRight() - Point(200, 60);
  // The rectangle is relative to the foot point, and blank means that all its pixels have one
  // colour.
  const auto isBlank = [&](Rect nearFoot) {
    const auto pixels = PixelsIn(nearFoot.Moved(foot));
    return std::set(pixels.begin(), pixels.end()).size() == 1;
  };
  View().Painter().DrawTextAt("HH", foot);
  EXPECT_FALSE(isBlank({0, -4, 20, 0}));
  // Capitals have no descenders, so nothing may appear below the point they stand on.
  EXPECT_TRUE(isBlank({-20, 1, 40, 20}));

  View().Painter().DrawTextInRect("far too long", Rect(100, 0, 140, 20).Moved(foot));
  EXPECT_FALSE(isBlank({100, 0, 140, 20}));
  // The text must not spill over on either side. The probe at the right starts at 141, one past
  // the edge.
  EXPECT_TRUE(isBlank({60, 0, 100, 20}) && isBlank({141, 0, 180, 20}));
}

TEST_F(PainterTest, TheRubberBandTakesItselfAway) {
  OpenExpanded(ModelOf({{"doc", "(a)"}}));
  const std::vector<Color> before = driver.Pixels(View().GetWindow());
  View().DrawRubberBand({200, 250}, {5, 5});
  EXPECT_TRUE(driver.Pixels(View().GetWindow()) != before);
  // The same rectangle with its corners swapped must restore every pixel, so the order of the
  // corners may not matter.
  View().DrawRubberBand({5, 5}, {200, 250});
  EXPECT_TRUE(driver.Pixels(View().GetWindow()) == before);
}

}  // namespace
}  // namespace varnolt
