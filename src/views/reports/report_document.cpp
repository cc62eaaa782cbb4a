/*
 * Lays out a whole report, with its title, header, band and sections, as one walk over logical
 * lines. Drawing and measuring both go through DrawPage, so a measured span follows the same steps
 * as a drawn one. DrawFrame runs first and DrawSections goes on with the same walk, whose used
 * pixels place each part below the one before. Width and line height belong to the current window
 * and font, so Remeasure has to follow a change of either.
 */
#include "views/reports/report_document.h"

#include <algorithm>
#include <utility>

#include "platform/gui/window.h"

namespace varnolt {
namespace {

constexpr int kTitleLine = 0;
constexpr int kHeaderLine = 1;
constexpr int kBandLine = 2;
constexpr int kFirstSectionLine = 3;
constexpr int kLinesOfFrame = 6;

// Headings that no row can follow belong on the next page.
bool HasRoomForARow(ReportWalk walk, const ReportTable& section, int line) {
  // The walk is a copy, so this trial leaves the caller's position alone. If the headings use up
  // the budget, no row would fit below them.
  section.PassHeadings(walk, line);
  return !walk.IsSpent();
}

}  // namespace

ReportDocument::ReportDocument(String title, int blankLines, ModelNames names,
                               platform::Window window)
    : title_(std::move(title)),
      blankLines_(blankLines),
      names_(std::move(names)),
      totalLines_(kLinesOfFrame) {
  Remeasure(window);
}

const String& ReportDocument::ShownTitle() const {
  return sections_.size() == 1 ? sections_.front().Title() : title_;
}

void ReportDocument::AddSection(ReportTable section) {
  totalLines_ += section.LineCount() + blankLines_;
  width_ = std::max(width_, section.Width() + 2 * kSideMargin);
  sections_.push_back(std::move(section));
  // A single section lends its title to the whole report, so it does not show it again itself.
  // When a second section arrives, the first one gets its title back.
  sections_.front().SetShowTitle(sections_.size() > 1);
}

void ReportDocument::Remeasure(platform::Window window) {
  window_ = window;
  // Starting from zero lets the report become narrower under a smaller font.
  width_ = 0;
  for (ReportTable& section : sections_) {
    section.Remeasure(window);
    width_ = std::max(width_, section.Width() + 2 * kSideMargin);
  }
  lineHeight_ = platform::CanvasOf(window).Metrics().LineHeight();
}

bool ReportDocument::AllSectionsFinished() const {
  return std::ranges::all_of(sections_, &ReportTable::IsFinished);
}

void ReportDocument::ClearFinished() {
  for (ReportTable& section : sections_) section.SetFinished(false);
}

void ReportDocument::DrawScreen(int firstLine, int scrolledPixels) {
  const int height = platform::GetClientRect(window_).Height();
  DrawPage({.firstLine = firstLine, .budget = height, .draws = true}, {-scrolledPixels, 0});
}

int ReportDocument::MeasurePixels(int firstLine, int pixels) {
  // The budget is in pixels and the answer in lines; MeasureLines does the reverse. Neither is
  // const, because even a walk that draws nothing moves the current row of the columns.
  return DrawPage({.firstLine = firstLine, .budget = pixels}).lines;
}

int ReportDocument::MeasureLines(int firstLine, int lines) {
  return DrawPage({.firstLine = firstLine, .budget = lines, .unit = WalkRequest::Unit::Lines})
      .pixels;
}

ReportSpan ReportDocument::DrawPage(const WalkRequest& request, platform::Point origin) {
  ReportWalk walk(request);
  origin.x += kSideMargin;
  DrawFrame(walk, origin);
  DrawSections(walk, origin);
  return walk.Used();
}

void ReportDocument::DrawFrame(ReportWalk& walk, platform::Point origin) const {
  platform::Canvas& canvas = platform::CanvasOf(window_);
  const HeaderBand band(canvas);
  // On the screen the frame ends where the widest table does.
  const int right = walk.IsPrinted() ? band.FitWidth(origin.x, canvas.Bounds().right)
                                     : origin.x + width_ - 2 * kSideMargin;

  // Skips a part once the budget is spent or when the walk does not show its line. Otherwise its
  // height is used up whether or not it is drawn.
  const auto pass = [&](int line, int bandHeights, const auto& draw) {
    if (walk.IsSpent() || !walk.ShowsHeading(line)) return;
    if (walk.Draws()) draw(origin + platform::Point{0, walk.Used().pixels});
    walk.Pass(line, bandHeights * band.Height());
  };
  pass(kTitleLine, ShownTitle().IsEmpty() ? 1 : 2,
       [&](platform::Point corner) { DrawTitle(corner, right); });
  pass(kHeaderLine, PageFrame::kHeaderHeight, [&](platform::Point corner) {
    PageFrame(canvas, corner.x, right).DrawHeader(names_, corner.y);
  });
  pass(kBandLine, 1, [&](platform::Point corner) { band.Draw(canvas, corner, right); });
}

void ReportDocument::DrawTitle(platform::Point corner, int right) const {
  platform::Canvas& canvas = platform::CanvasOf(window_);
  const platform::ToolsGuard tools(canvas);
  canvas.SetFont(kPageTitleFont);
  // The title font must be set before this measurement. A title of 300 pixels in a frame of 500
  // starts 100 pixels in, and one wider than the frame starts at its left edge.
  const int spare = std::max(right - corner.x - canvas.TextWidth(ShownTitle()), 0);
  canvas.DrawText({corner.x + spare / 2, BaselineBelow(canvas, corner.y)}, ShownTitle());
}

void ReportDocument::DrawSections(ReportWalk& walk, platform::Point origin) {
  const int blankHeight = blankLines_ * LineHeightOf(platform::CanvasOf(window_), kPageTitleFont);
  int line = kFirstSectionLine;
  for (ReportTable& section : sections_) {
    if (walk.IsSpent()) return;
    const bool hasRowsLeft = section.LastRowLine(line) >= walk.FirstLine();
    if (hasRowsLeft) {
      if (walk.IsPrinted() && !HasRoomForARow(walk, section, line)) return;
      section.DrawSection(walk, line, origin);
    }
    if (walk.IsSpent() || &section == &sections_.back()) return;

    // A printed page does not start with the space between two sections.
    line += section.LineCount();
    if (walk.IsPrinted() ? hasRowsLeft : line >= walk.FirstLine()) walk.Pass(line, blankHeight);
    ++line;
  }
}

}  // namespace varnolt
