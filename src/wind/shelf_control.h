#pragma once

#include <optional>

#include "wind/cell_grid.h"
#include "wind/drag_gesture.h"

namespace varnolt {

// The shelf's storage cells, sized by the font. What a cell holds can be dragged out of it.
class ShelfControl final : public CellGrid {
 public:
  explicit ShelfControl(platform::Window window);

  void SetGrid(int columns, int rows) override;
  // The cell under the last left press, even a free one.
  std::optional<int> PressedCell() const { return pressedCell_; }
  void SetDragCursor(CursorId cursor) { gesture_.SetDragCursor(cursor); }

 private:
  bool OnMouse() override;
  void OnMouseLost() override { gesture_.Cancel(); }
  void OnSize() override;
  void Paint(platform::Canvas& canvas, const platform::Rect& invalid) override;

  void MeasureCells();
  void Layout();
  void PaintCell(platform::Canvas& canvas, int cell) const;
  // From the dialog units of the control's own font to pixels.
  int Across(int units) const;
  int Down(int units) const;

  DragGesture gesture_{*this};
  std::optional<int> pressedCell_;
  platform::Size character_;
  // Both are relative to a cell's top left corner.
  platform::Rect glyphBox_;
  platform::Rect labelBox_;
};

}  // namespace varnolt
