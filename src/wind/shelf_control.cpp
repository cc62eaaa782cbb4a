/*
 * Lays out and paints a grid of cells whose sizes follow the control's font, and lets the content
 * of a cell that is not free be dragged out. A size change measures the font first and lays the
 * cells out second, since the layout multiplies the measured character. Painting then uses the two
 * boxes that the layout left, moved to each cell's corner.
 */
#include "wind/shelf_control.h"

#include "wind/control_painting.h"

namespace varnolt {
namespace {

// A dialog unit is a quarter of a character's width and an eighth of its height.
constexpr platform::Size kUnitsPerCharacter{4, 8};
constexpr platform::Size kCellUnits{50, 10};
constexpr platform::Size kGlyphUnits{10, 20};
constexpr int kLabelMarginUnits = 2;

// Rounds to the nearest for dividends from zero up: with a character 7 wide, 10 units give (70 +
// 2) / 4 = 18 pixels, where plain division gives 17.
int RoundedQuotient(int dividend, int divisor) { return (dividend + divisor / 2) / divisor; }

}  // namespace

ShelfControl::ShelfControl(platform::Window window) : CellGrid(window) {
  MeasureCells();
  Layout();
}

void ShelfControl::SetGrid(int columns, int rows) {
  CellGrid::SetGrid(columns, rows);
  // Cancelled while the pressed cell is still known, because the parent that hears of it may ask
  // for that cell.
  gesture_.Cancel();
  pressedCell_.reset();
  Layout();
}

bool ShelfControl::OnMouse() {
  if (HasEvent(EvLeftDown)) pressedCell_ = HitCell(MousePoint());
  gesture_.OnMouse(/*draggable=*/pressedCell_ && !IsFree(*pressedCell_));
  return true;
}

void ShelfControl::OnSize() {
  MeasureCells();
  Layout();
}

void ShelfControl::MeasureCells() {
  const platform::FontMetrics metrics = platform::CanvasOf(GetWindow()).Metrics();
  const platform::Size base = platform::kDialogBaseUnits;
  character_.height = metrics.ascent + metrics.descent;
  // The width is not measured but taken from the height, in the proportion of the dialog base
  // units.
  character_.width = RoundedQuotient(character_.height * base.width, base.height);
}

int ShelfControl::Across(int units) const {
  return RoundedQuotient(character_.width * units, kUnitsPerCharacter.width);
}

int ShelfControl::Down(int units) const {
  return RoundedQuotient(character_.height * units, kUnitsPerCharacter.height);
}

void ShelfControl::Layout() {
  ArrangeCells(
      {Across(kCellUnits.width) + 2 * kBevelWidth, Down(kCellUnits.height) + 2 * kBevelHeight});

  const platform::Size cell = CellRect(0).GetSize();
  const platform::Size glyph{Across(kGlyphUnits.width), Down(kGlyphUnits.height)};
  const int margin = Across(kLabelMarginUnits) + kBevelWidth;
  glyphBox_ = platform::Rect::At({kBevelWidth, (cell.height - glyph.height) / 2}, glyph);
  labelBox_ = {glyphBox_.right + margin, kBevelHeight, cell.width - margin,
               cell.height - kBevelHeight};
  Invalidate();
}

void ShelfControl::Paint(platform::Canvas& canvas, const platform::Rect& /*invalid*/) {
  DrawPanel(canvas, ClientRect(), kThinBevel, Relief::Sunken);
  canvas.SetTextColor(platform::kButtonText);
  // Only the cells in view are painted; the range leaves out its right and bottom ends.
  const platform::Rect range = VisibleRange();
  for (int column = range.left; column < range.right; ++column) {
    for (int row = range.top; row < range.bottom; ++row) PaintCell(canvas, CellAt(column, row));
  }
}

void ShelfControl::PaintCell(platform::Canvas& canvas, int cell) const {
  const platform::Rect rect = CellRect(cell);
  if (gesture_.IsPressed() && cell == pressedCell_) {
    DrawPanel(canvas, rect, kBevel, Relief::Raised);
  } else {
    DrawPanel(canvas, rect, kThinBevel, Relief::Sunken);
  }
  DrawFitted(canvas, CellGlyph(cell), glyphBox_.Moved(rect.TopLeft()));
  canvas.DrawTextIn(labelBox_.Moved(rect.TopLeft()), CellLabel(cell));
}

}  // namespace varnolt
