#pragma once

#include <optional>
#include <string_view>

#include "model/foundation/string.h"
#include "platform/gui/canvas.h"
#include "platform/gui/event.h"
#include "views/reports/report_walk.h"

namespace varnolt {

// A heading over rows of text, as wide as a sample text in its window's present font. Writing and
// reading share one current row.
class ReportColumn {
 public:
  static constexpr int kHeadingLines = 2;

  ReportColumn() = default;
  ReportColumn(platform::Window window, String heading, String widthText, String gapText);

  void SetTexts(String heading, String widthText, String gapText);
  // Measures for another window or font. The rows stay as they were cut.
  void Remeasure(platform::Window window);
  // Whether even a text that fits is cut at its line breaks and has its white space tidied.
  void SetAlwaysWrap(bool on) { alwaysWrap_ = on; }

  const String& Heading() const { return heading_; }
  int Width() const { return width_; }
  int GapWidth() const { return gapWidth_; }
  // With a gap on either side.
  int OuterWidth() const { return width_ + 2 * gapWidth_; }
  int RowCount() const { return static_cast<int>(cells_.size()); }
  int LineCount() const { return RowCount() + kHeadingLines; }
  // None when that is more than a coordinate holds.
  std::optional<int> LinesToPixels(int lines) const;

  int CurrentRow() const { return currentRow_; }
  bool AtEnd() const { return currentRow_ >= RowCount(); }
  // Rows that are passed on the way to a later one come to exist, empty.
  void SeekRow(int row);
  void NextRow() { SeekRow(currentRow_ + 1); }
  // Returns whether the text went into one row as it is.
  bool AddText(std::string_view text);
  // Empty at the end.
  String ReadNext();

  // Whether a print job has passed the last row.
  bool IsFinished() const { return finished_; }
  void SetFinished(bool finished) { finished_ = finished; }

  // The heading is the report's line `line`, and the rows follow it. At least one row is walked,
  // were it an empty one. `origin` is where the walk began.
  void DrawColumn(ReportWalk& walk, int line, platform::Point origin);

 private:
  static constexpr int kUnmeasuredWidth = 100;

  void WriteRow(String text);

  platform::Window window_;
  String heading_;
  String widthText_;
  String gapText_;
  int width_ = kUnmeasuredWidth;
  int gapWidth_ = 0;

  StringList cells_;
  int currentRow_ = 0;
  bool alwaysWrap_ = false;
  bool finished_ = false;
};

// A heading in a heavy frame. Neighbouring boxes share their edges.
void DrawHeadingBox(platform::Canvas& canvas, platform::Rect box, std::string_view heading,
                    const platform::Font& font);

// Empty values at the start get no comma.
String JoinWithCommas(const StringList& values);

}  // namespace varnolt
