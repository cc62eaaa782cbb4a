/*
 * Arranges columns side by side under a title and optional group boxes, and draws them as one
 * section of a report. Line counts, the end of the rows and the finished state are read from the
 * first column alone, so the columns must be kept equally long. DrawSection passes the title, then
 * the groups, then the columns, and stops as soon as the walk is spent.
 */
#include "views/reports/report_table.h"

#include <algorithm>
#include <utility>

#include "platform/gui/window.h"
#include "views/print/page_frame.h"

namespace varnolt {
namespace {

constexpr std::size_t kMaxGroups = 3;
constexpr int kTitleLines = 2;
constexpr int kGroupLines = 2;
constexpr int kTitleSizeOverText = 2;  // points

}  // namespace

ReportTable::ReportTable(platform::Window window, String title, int columnCount,
                         const String& gapText)
    : window_(window),
      title_(std::move(title)),
      columns_(columnCount, ReportColumn(window, {}, {}, gapText)) {}

ReportColumn* ReportTable::Column(int index) {
  return index >= 0 && index < ColumnCount() ? &columns_[index] : nullptr;
}

void ReportTable::AddGroup(String label, int first, int last) {
  if (groups_.size() < kMaxGroups) groups_.push_back({std::move(label), first, last});
}

int ReportTable::MaxCurrentRow() const {
  int row = 0;
  for (const ReportColumn& column : columns_) row = std::max(row, column.CurrentRow());
  return row;
}

void ReportTable::SeekAllRows(int row) {
  // Given the result of MaxCurrentRow, this levels the columns: with current rows 1, 3 and 2, all
  // move to 3 and the shorter ones gain empty rows.
  for (ReportColumn& column : columns_) column.SeekRow(row);
}

void ReportTable::Remeasure(platform::Window window) {
  window_ = window;
  for (ReportColumn& column : columns_) column.Remeasure(window);
}

int ReportTable::LeftOfColumn(int index) const {
  int left = 0;
  // The index is capped, so the column count itself gives the full width, and a group that ends at
  // the last column gets the right edge of the table.
  for (int i = 0; i < std::min(index, ColumnCount()); ++i) left += columns_[i].OuterWidth();
  return left;
}

int ReportTable::LineCount() const {
  // With groups and 20 rows this gives 2 + 2 + 22 = 26 lines. DrawSection uses only 23 of them:
  // title, groups, column heading and rows.
  const int columnLines = columns_.empty() ? 0 : columns_.front().LineCount();
  return kTitleLines + (groups_.empty() ? 0 : kGroupLines) + columnLines;
}

void ReportTable::SetFinished(bool finished) {
  for (ReportColumn& column : columns_) column.SetFinished(finished);
}

// A section without rows shows one empty one.
int ReportTable::LastRowLine(int line) const {
  return HeadingLine(line) + std::max(columns_.empty() ? 0 : columns_.front().RowCount(), 1);
}

platform::Font ReportTable::TitleFont() const {
  return BoldPageFont(platform::CanvasOf(window_).Tools().font.size + kTitleSizeOverText);
}

int ReportTable::TitleLineHeight() const {
  return LineHeightOf(platform::CanvasOf(window_), TitleFont());
}

void ReportTable::PassHeadings(ReportWalk& walk, int line) const {
  // The title takes one title line and the groups two more. With title lines of 20 pixels and text
  // lines of 16, the headings take 3 * 20 + 2 * 16 = 92 pixels with groups and 52 without.
  const int titleLines = 1 + (groups_.empty() ? 0 : kGroupLines);
  const int textLine = platform::CanvasOf(window_).Metrics().LineHeight();
  walk.Pass(HeadingLine(line),
            titleLines * TitleLineHeight() + ReportColumn::kHeadingLines * textLine);
}

void ReportTable::DrawSection(ReportWalk& walk, int line, platform::Point origin) {
  const auto corner = [&] { return origin + platform::Point{0, walk.Used().pixels}; };
  const int titleHeight = TitleLineHeight();
  if (walk.ShowsHeading(line)) {
    if (walk.Draws() && showsTitle_) DrawTitle(corner());
    walk.Pass(line, titleHeight);
    if (walk.IsSpent()) return;
  }
  if (!groups_.empty() && walk.ShowsHeading(line + 1)) {
    if (walk.Draws()) DrawGroups(corner(), kGroupLines * titleHeight);
    walk.Pass(line + 1, kGroupLines * titleHeight);
    if (walk.IsSpent()) return;
  }
  DrawColumns(walk, HeadingLine(line), origin);
}

void ReportTable::DrawTitle(platform::Point corner) const {
  platform::Canvas& canvas = platform::CanvasOf(window_);
  const platform::ToolsGuard tools(canvas);
  canvas.SetFont(TitleFont());
  canvas.DrawText({corner.x, BaselineBelow(canvas, corner.y)}, title_);
}

void ReportTable::DrawGroups(platform::Point corner, int height) const {
  for (const HeadingGroup& group : groups_) {
    const platform::Rect box{LeftOfColumn(group.first), 0, LeftOfColumn(group.last + 1), height};
    DrawHeadingBox(platform::CanvasOf(window_), box.Moved(corner), group.label, TitleFont());
  }
}

// The columns have equally many rows, so one of them is enough to measure all.
void ReportTable::DrawColumns(ReportWalk& walk, int line, platform::Point origin) {
  const ReportWalk start = walk;
  for (ReportColumn& column : columns_) {
    // Each column starts again from the same point; otherwise it would be drawn below its
    // neighbour. The caller is left with the walk of the last column drawn, or of the first when
    // only measuring.
    walk = start;
    column.DrawColumn(walk, line, origin);
    if (!walk.Draws()) return;
    origin.x += column.OuterWidth();
  }
}

}  // namespace varnolt
