#pragma once

#include <vector>

#include "views/print/page_frame.h"
#include "views/reports/report_table.h"

namespace varnolt {

// A finished report: a title, the names of its model, and its sections. It is measured for one
// window in that window's present font, and draws there.
//
// Scrolling and pagination count logical lines: the title, the header and the band are one each,
// then come each section's lines and one for the space after it.
class ReportDocument {
 public:
  // Before the report's left edge and after its right one, in pixels.
  static constexpr int kSideMargin = 10;

  ReportDocument(String title, int blankLines, ModelNames names, platform::Window window);

  void SetTitle(String title) { title_ = std::move(title); }
  // That of the only section, if there is just one.
  const String& ShownTitle() const;

  void AddSection(ReportTable section);
  int SectionCount() const { return static_cast<int>(sections_.size()); }
  const std::vector<ReportTable>& Sections() const { return sections_; }

  // For another window or font. The rows stay as they were cut.
  void Remeasure(platform::Window window);
  int LineHeight() const { return lineHeight_; }
  int Width() const { return width_; }
  // The range to scroll in. It has room for the headings that are higher than a line.
  int TotalLines() const { return totalLines_; }

  bool AllSectionsFinished() const;
  void ClearFinished();

  // `origin` is the corner of the side margin. What crosses the budget is drawn whole.
  ReportSpan DrawPage(const WalkRequest& request, platform::Point origin = {});
  // Fills the window.
  void DrawScreen(int firstLine, int scrolledPixels);
  // The lines that fit so many pixels, and the pixels that so many lines need.
  int MeasurePixels(int firstLine, int pixels);
  int MeasureLines(int firstLine, int lines);

 private:
  void DrawFrame(ReportWalk& walk, platform::Point origin) const;
  void DrawTitle(platform::Point corner, int right) const;
  void DrawSections(ReportWalk& walk, platform::Point origin);

  String title_;
  int blankLines_;
  ModelNames names_;
  std::vector<ReportTable> sections_;

  platform::Window window_;
  int lineHeight_ = 0;
  int width_ = 0;
  int totalLines_;
};

}  // namespace varnolt
