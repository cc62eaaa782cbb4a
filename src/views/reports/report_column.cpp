/*
 * Keeps one report column as rows of text already cut to its width, and draws it under a boxed
 * heading. Writing fills the rows through a current row, and DrawColumn moves that same position
 * to read them back, so drawing between two writes would change where the next text goes. Widths
 * come from sample texts measured in the window's font, so they have to be set before text is
 * added.
 */
#include "views/reports/report_column.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/gui/window.h"
#include "views/print/page_frame.h"
#include "views/reports/word_wrap.h"

namespace varnolt {
namespace {

constexpr int kHeadingPenWidth = 2;

// From the top left corner down, across and up again.
void DrawOpenFrame(platform::Canvas& canvas, platform::Rect box) {
  const std::array<platform::Point, 4> corners = {
      {box.TopLeft(), {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}}};
  canvas.DrawPolyline(corners);
}

}  // namespace

ReportColumn::ReportColumn(platform::Window window, String heading, String widthText,
                           String gapText)
    : window_(window) {
  SetTexts(std::move(heading), std::move(widthText), std::move(gapText));
}

void ReportColumn::SetTexts(String heading, String widthText, String gapText) {
  heading_ = std::move(heading);
  widthText_ = std::move(widthText);
  gapText_ = std::move(gapText);
  Remeasure(window_);
}

void ReportColumn::Remeasure(platform::Window window) {
  window_ = window;
  const platform::Canvas& canvas = platform::CanvasOf(window);
  width_ = canvas.TextWidth(widthText_);
  gapWidth_ = canvas.TextWidth(gapText_);
}

std::optional<int> ReportColumn::LinesToPixels(int lines) const {
  // The product is taken in 64 bits so that a large line count cannot overflow before the check.
  // With a line height of 20, 1638 lines give 32760 and pass, while 1639 give 32780 and return
  // nothing.
  const std::int64_t pixels =
      std::int64_t{lines} * platform::CanvasOf(window_).Metrics().LineHeight();
  if (pixels < 0 || pixels > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<int>(pixels);
}

void ReportColumn::SeekRow(int row) {
  currentRow_ = std::max(row, 0);
  // Seeking to the end itself adds nothing. With three rows, SeekRow(5) adds two empty ones and
  // leaves the current row just past them.
  if (currentRow_ > RowCount()) cells_.resize(currentRow_);
}

void ReportColumn::WriteRow(String text) {
  // Moving on first makes the row exist, so the text goes into the row just passed. In an empty
  // column the current row becomes 1 and the text lands in cells_[0].
  NextRow();
  cells_[currentRow_ - 1] = std::move(text);
}

bool ReportColumn::AddText(std::string_view text) {
  const platform::Canvas& canvas = platform::CanvasOf(window_);
  const auto fits = [&](std::string_view line) { return canvas.TextWidth(line) <= width_; };
  if (!alwaysWrap_ && fits(text)) {
    WriteRow(text);
    return true;
  }
  for (String& line : WrapText(text, alwaysWrap_ ? WhiteSpace::Collapse : WhiteSpace::Keep, fits)) {
    WriteRow(std::move(line));
  }
  return false;
}

String ReportColumn::ReadNext() { return AtEnd() ? String() : cells_[currentRow_++]; }

void ReportColumn::DrawColumn(ReportWalk& walk, int line, platform::Point origin) {
  platform::Canvas& canvas = platform::CanvasOf(window_);
  const int lineHeight = canvas.Metrics().LineHeight();
  const auto top = [&] { return origin.y + walk.Used().pixels; };
  platform::Rect frame =
      platform::Rect::At({origin.x, top()}, {OuterWidth(), kHeadingLines * lineHeight});

  if (walk.ShowsHeading(line)) {
    if (walk.Draws()) {
      DrawHeadingBox(canvas, frame, heading_, BoldPageFont(canvas.Tools().font.size));
    }
    walk.Pass(line, frame.Height());
  }

  const int firstRowLine = line + 1;
  SeekRow(std::min(walk.FirstLine() - firstRowLine, RowCount()));
  do {
    const int rowLine = firstRowLine + currentRow_;
    const String cell = ReadNext();
    if (walk.Draws()) canvas.DrawText({origin.x + GapWidth(), BaselineBelow(canvas, top())}, cell);
    walk.Pass(rowLine, lineHeight);
  } while (!AtEnd() && !walk.IsSpent());
  if (walk.IsPrinted() && AtEnd()) finished_ = true;

  frame.bottom = top();
  if (walk.Draws()) DrawOpenFrame(canvas, frame);
}

void DrawHeadingBox(platform::Canvas& canvas, platform::Rect box, std::string_view heading,
                    const platform::Font& font) {
  const platform::ToolsGuard tools(canvas);
  canvas.SetFont(font);
  canvas.SetPen({.width = kHeadingPenWidth});
  DrawOpenFrame(canvas, box);
  // DrawOpenFrame leaves out the top edge, so it is drawn here.
  canvas.DrawLine(box.TopLeft(), {box.right, box.top});
  canvas.DrawTextIn(box, heading, platform::TextAlign::Center);
}

String JoinWithCommas(const StringList& values) {
  // Empty values after the first filled one stay: "", "a", "", "b" becomes "a, , b".
  const auto first = std::ranges::find_if_not(values, &String::IsEmpty);
  return Join({first, values.end()}, ", ");
}

}  // namespace varnolt
