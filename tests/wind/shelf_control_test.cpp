/*
 * Tests the layout, scrolling, hit testing and dragging of a grid of cells. The fixture measures
 * the least cell size while the control is still tiny, and MakeRoomFor then sizes the control in
 * whole cells, so expectations hold for whatever font is in use. Moving the control or changing
 * the grid alters which cells are visible, and hit tests answer in cell numbers of the whole grid,
 * not of the visible part.
 */
#include "wind/shelf_control.h"

#include "kit_fixture.h"

namespace varnolt {
namespace {

using platform::Rect;

class ShelfControlTest : public KitTest {
 protected:
  ShelfControlTest() {
    // An area too small for one cell does not shrink it.
    leastCell = grid.CellRect(0).GetSize();
    grid.SetGrid(25, 1);
    MakeRoomFor(6, 1);
  }

  void MakeRoomFor(int columns, int rows, int spare = 0) {
    // The 2 is a one-pixel border on each side, which is why the first cell starts at 1, 1.
    grid.Move({0, 0, columns * leastCell.width + 2 + spare, rows * leastCell.height + 2});
    driver.Settle();
  }
  platform::Point Middle(int cell) const { return grid.CellRect(cell).Center(); }

  ShelfControl& grid = Make<ShelfControl>(control_class::kShelfGrid, {10, 10});
  platform::Size leastCell;
};

TEST_F(ShelfControlTest, CellsFollowTheFontAndStretchToFillTheRow) {
  // Of the 22 spare pixels each of the six cells takes 3. The 4 left over are split between the
  // two sides, so the first cell starts at 1 + 2 = 3.
  MakeRoomFor(6, 1, 6 * 3 + 4);
  EXPECT_EQ(grid.CellRect(0), Rect::At({3, 1}, {leastCell.width + 3, leastCell.height}));

  grid.SetFont({.size = 2 * grid.GetFont().size}, true);
  // The room is still measured in cells of the old font, so half as many of the doubled ones fit.
  MakeRoomFor(6, 1);
  EXPECT_EQ(grid.VisibleRange().Width(), 3);
}

TEST_F(ShelfControlTest, ScrollingStopsAtTheEnds) {
  EXPECT_FALSE(grid.ScrollTo(-1, 0));
  EXPECT_TRUE(grid.ScrollTo(1, 0));
  EXPECT_EQ(grid.VisibleRange(), (Rect{1, 0, 7, 1}));
  // Targets are clamped: with 25 columns and 6 visible, the last start is 19. The result tells
  // whether the view moved, so asking for 20 afterwards gives false.
  EXPECT_TRUE(grid.ScrollTo(99, 4));
  EXPECT_EQ(grid.VisibleRange(), (Rect{19, 0, 25, 1}));
  EXPECT_FALSE(grid.ScrollTo(20, 0));

  MakeRoomFor(8, 1);
  EXPECT_EQ(grid.VisibleRange(), (Rect{17, 0, 25, 1}));
}

TEST_F(ShelfControlTest, AGridSmallerThanItsRoomLiesAtTheTopLeft) {
  grid.SetGrid(0, 0);
  EXPECT_EQ(grid.CellCount(), 1);
  EXPECT_EQ(grid.CellRect(0), Rect::At({1, 1}, leastCell));
  EXPECT_EQ(grid.HitCell({leastCell.width + 1, 5}), std::nullopt);
  EXPECT_FALSE(grid.ScrollTo(1, 1));
  EXPECT_FALSE(grid.SetCell(1, PictureId::Element, "", nullptr));
  EXPECT_FALSE(grid.SetCell(-1, PictureId::Element, "", nullptr));
}

TEST_F(ShelfControlTest, CellsAreHitUpToTheirEdgesAndNumberedDownTheColumns) {
  grid.SetGrid(25, 5);
  MakeRoomFor(3, 2);
  grid.ScrollTo(2, 1);
  const int right = 1 + 3 * leastCell.width;
  const int bottom = 1 + 2 * leastCell.height;

  // A number is column * 5 + row, so column 2, row 1 is 11, the cell to its right is 16, and
  // column 4, row 2 is 22.
  EXPECT_EQ(grid.HitCell({1, 1}), 11);
  EXPECT_EQ(grid.HitCell({leastCell.width, 1}), 11);
  EXPECT_EQ(grid.HitCell({leastCell.width + 1, 1}), 16);
  EXPECT_EQ(grid.HitCell({right - 1, bottom - 1}), 22);
  EXPECT_EQ(grid.HitCell({0, 1}), std::nullopt);
  EXPECT_EQ(grid.HitCell({right, 1}), std::nullopt);
  EXPECT_EQ(grid.HitCell({1, bottom}), std::nullopt);
  // Points outside go to the nearest visible cell, so this is 11 and not cell 0.
  EXPECT_EQ(grid.NearestCell({-500, -500}), 11);
  EXPECT_EQ(grid.NearestCell({right + 500, bottom}), 22);
}

TEST_F(ShelfControlTest, OnlyACellThatHoldsSomethingCanBeDragged) {
  driver.Drag(window, Middle(1), window, Middle(3));
  // Cell 3 lies inside the control, yet the release lacks 0x0080 because it is not the cell that
  // was pressed.
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0009));
  EXPECT_EQ(grid.PressedCell(), 1);

  grid.SetCell(2, PictureId::Element, "memo", nullptr);
  driver.Click(window, Middle(2));
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0089));

  const int edge = grid.CellRect(2).left;
  EXPECT_EQ(Pixel(edge, 10), platform::kButtonShadow);
  driver.MouseDown(window, Middle(2));
  EXPECT_EQ(Pixel(edge, 10), platform::kButtonHighlight);
  driver.MouseMove(window, Middle(3));
  driver.MouseMove(window, Middle(4));
  driver.MouseUp(window, Middle(4));
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0201, 0x0101, 0x0809));
  EXPECT_EQ(grid.PressedCell(), 2);
}

TEST_F(ShelfControlTest, ALongLabelStaysInItsCell) {
  grid.SetGrid(1, 1);
  driver.Settle();
  const std::vector<platform::Color> blank = driver.Pixels(window);
  grid.SetCell(0, PictureId::Element, std::string(80, 'M'), nullptr);
  driver.Settle();
  const std::vector<platform::Color> labelled = driver.Pixels(window);

  const int width = grid.ClientRect().Width();
  int rightmost = 0;
  for (std::size_t i = 0; i < blank.size(); ++i) {
    // Pixels come row by row, so the remainder is the column. The room is six cells wide for a
    // single cell, so a label that ran over would show to its right.
    if (blank[i] != labelled[i]) rightmost = std::max(rightmost, static_cast<int>(i % width));
  }
  EXPECT_GT(rightmost, Middle(0).x);
  EXPECT_LT(rightmost, grid.CellRect(0).right);
}

}  // namespace
}  // namespace varnolt
