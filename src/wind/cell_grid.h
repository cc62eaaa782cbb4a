#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/pictures.h"
#include "wind/custom_control.h"

namespace varnolt {

class ShadowNode;

// Columns and rows of cells, of which the control shows a range. Each cell keeps a glyph, a label
// and an item of the owner's. Cells are numbered down each column in turn.
class CellGrid : public CustomControl {
 public:
  // Empties all cells, and shows the first. There is always at least one column and one row.
  virtual void SetGrid(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int CellCount() const { return columns_ * rows_; }

  // A cell without a glyph is free. Returns false for a cell that does not exist.
  bool SetCell(int cell, PictureId glyph, std::string_view label, ShadowNode* item);
  // These need a cell that exists.
  PictureId CellGlyph(int cell) const { return cells_.at(cell).glyph; }
  const std::string& CellLabel(int cell) const { return cells_.at(cell).label; }
  ShadowNode* CellItem(int cell) const { return cells_.at(cell).item; }
  bool IsFree(int cell) const { return CellGlyph(cell) == PictureId::None; }

  // The columns from left up to right, and the rows from top up to bottom.
  platform::Rect VisibleRange() const { return visible_; }
  // Brings this column and row as near to the top left as they go. Returns whether anything moved.
  bool ScrollTo(int column, int row);

  // A cell outside the visible range lies outside the grid.
  platform::Rect CellRect(int cell) const;
  // The visible cell under a point, and the visible cell nearest to it.
  std::optional<int> HitCell(platform::Point point) const;
  int NearestCell(platform::Point point) const;

 protected:
  explicit CellGrid(platform::Window window) : CustomControl(window) {}

  int CellAt(int column, int row) const { return column * rows_ + row; }
  // What the frame leaves for the cells.
  platform::Rect GridArea() const;
  // Fills that with as many cells of at least this size as fit, stretched and centred.
  void ArrangeCells(platform::Size leastCell);

 private:
  struct GridCell {
    PictureId glyph = PictureId::None;
    std::string label;
    ShadowNode* item = nullptr;
  };

  static constexpr int kFirstColumns = 10;
  static constexpr platform::Rect kUnitRect{0, 0, 1, 1};

  // A click is a release on the cell that was pressed.
  platform::Rect HitRect(platform::Point point) const override;
  platform::Rect RangeFrom(platform::Point first, platform::Size count) const;

  int columns_ = kFirstColumns;
  int rows_ = 1;
  std::vector<GridCell> cells_ = std::vector<GridCell>(kFirstColumns);
  platform::Rect visible_ = kUnitRect;
  platform::Rect firstCell_ = kUnitRect;
};

}  // namespace varnolt
