#pragma once

#include <vector>

#include "views/reports/report_column.h"

namespace varnolt {

// One section of a report: a title, up to three heading groups, and columns side by side.
class ReportTable {
 public:
  // A box over a run of columns.
  struct HeadingGroup {
    String label;
    int first = 0;
    int last = 0;
  };

  // The columns start without texts.
  ReportTable(platform::Window window, String title, int columnCount, const String& gapText);

  const String& Title() const { return title_; }
  // Its line is used either way.
  void SetShowTitle(bool show) { showsTitle_ = show; }

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // Null when there is no such column.
  ReportColumn* Column(int index);
  const std::vector<HeadingGroup>& Groups() const { return groups_; }
  // A fourth group is ignored.
  void AddGroup(String label, int first, int last);

  int MaxCurrentRow() const;
  void SeekAllRows(int row);

  void Remeasure(platform::Window window);
  // On either side of each column.
  int GapWidth() const { return columns_.empty() ? 0 : columns_.front().GapWidth(); }
  int Width() const { return LeftOfColumn(ColumnCount()); }
  // The logical lines that it takes in a report. The last few of them show nothing.
  int LineCount() const;

  bool IsFinished() const { return columns_.empty() || columns_.front().IsFinished(); }
  void SetFinished(bool finished);

  // These take the report's line at which the section starts.
  int LastRowLine(int line) const;
  // Passes the title and the headings, as DrawSection would, and draws nothing.
  void PassHeadings(ReportWalk& walk, int line) const;
  // `origin` is where the walk began.
  void DrawSection(ReportWalk& walk, int line, platform::Point origin);

 private:
  int LeftOfColumn(int index) const;
  int HeadingLine(int line) const { return line + (groups_.empty() ? 1 : 2); }
  platform::Font TitleFont() const;
  int TitleLineHeight() const;
  void DrawTitle(platform::Point corner) const;
  void DrawGroups(platform::Point corner, int height) const;
  void DrawColumns(ReportWalk& walk, int line, platform::Point origin);

  platform::Window window_;
  String title_;
  bool showsTitle_ = true;
  std::vector<HeadingGroup> groups_;
  std::vector<ReportColumn> columns_;
};

}  // namespace varnolt
