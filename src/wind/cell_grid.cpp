/*
 * Keeps the cells in one array and shows a window of them. ArrangeCells derives from the client
 * area how many cells are visible and where the first one lies; drawing positions and hit tests
 * are then computed from `visible_` and `firstCell_` alone. It therefore has to run again after
 * SetGrid or a change of size.
 */
#include "wind/cell_grid.h"

#include <algorithm>

#include "wind/control_painting.h"

namespace varnolt {
namespace {

// How cells share out one axis of an area.
struct Division {
  int count;
  int cellLength;
  int margin;
};

// A length of 104 with cells of at least 30 gives 3 cells of 34 and a margin of 1. A length of 20
// still gives one cell of 30, with a margin of -5, so it overhangs at both ends.
Division Divide(int length, int leastCellLength) {
  const int count = std::max(length / leastCellLength, 1);
  const int cellLength = std::max(length / count, leastCellLength);
  return {count, cellLength, (length - count * cellLength) / 2};
}

}  // namespace

void CellGrid::SetGrid(int columns, int rows) {
  columns_ = std::max(columns, 1);
  rows_ = std::max(rows, 1);
  cells_.assign(CellCount(), {});
  visible_ = firstCell_ = kUnitRect;
}

bool CellGrid::SetCell(int cell, PictureId glyph, std::string_view label, ShadowNode* item) {
  if (cell < 0 || cell >= CellCount()) return false;
  cells_[cell] = {glyph, std::string(label), item};
  Invalidate();
  return true;
}

platform::Rect CellGrid::GridArea() const {
  return ClientRect().Inset(kThinBevel.width, kThinBevel.height);
}

void CellGrid::ArrangeCells(platform::Size leastCell) {
  const platform::Rect area = GridArea();
  const Division across = Divide(area.Width(), leastCell.width);
  const Division down = Divide(area.Height(), leastCell.height);
  // The old top left cell is kept where possible, so a resize doesn't scroll back to the start.
  visible_ = RangeFrom(visible_.TopLeft(), {across.count, down.count});
  firstCell_ = platform::Rect::At({area.left + across.margin, area.top + down.margin},
                                  {across.cellLength, down.cellLength});
}

// So many columns and rows, or all that there are, pushed back inside the grid.
platform::Rect CellGrid::RangeFrom(platform::Point first, platform::Size count) const {
  const platform::Size size{std::min(count.width, columns_), std::min(count.height, rows_)};
  // The size is cut down first, so the upper bounds can't be negative. With 10 columns and 4
  // visible, a first column of 8 becomes 6.
  return platform::Rect::At(
      {std::clamp(first.x, 0, columns_ - size.width), std::clamp(first.y, 0, rows_ - size.height)},
      size);
}

bool CellGrid::ScrollTo(int column, int row) {
  const platform::Rect range = RangeFrom({column, row}, visible_.GetSize());
  if (range == visible_) return false;
  visible_ = range;
  Invalidate();
  return true;
}

platform::Rect CellGrid::CellRect(int cell) const {
  // With 3 rows, cell 7 is in column 2, row 1.
  return firstCell_.Moved({(cell / rows_ - visible_.left) * firstCell_.Width(),
                           (cell % rows_ - visible_.top) * firstCell_.Height()});
}

std::optional<int> CellGrid::HitCell(platform::Point point) const {
  const int cell = NearestCell(point);
  // The nearest cell doesn't contain a point in the margin or on the frame, which therefore hits
  // nothing.
  return CellRect(cell).Contains(point) ? std::optional(cell) : std::nullopt;
}

int CellGrid::NearestCell(platform::Point point) const {
  const platform::Point offset = point - firstCell_.TopLeft();
  return CellAt(
      visible_.left + std::clamp(offset.x / firstCell_.Width(), 0, visible_.Width() - 1),
      visible_.top + std::clamp(offset.y / firstCell_.Height(), 0, visible_.Height() - 1));
}

platform::Rect CellGrid::HitRect(platform::Point point) const {
  return CellRect(NearestCell(point));
}

}  // namespace varnolt
