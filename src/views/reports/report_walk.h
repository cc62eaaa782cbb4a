#pragma once

#include <algorithm>

namespace varnolt {

// How much of a report, counted in its logical lines and in pixels.
struct ReportSpan {
  int lines = 0;
  int pixels = 0;
};

struct WalkRequest {
  enum class Unit { Pixels, Lines };

  int firstLine = 0;
  int budget = 0;
  Unit unit = Unit::Pixels;
  bool draws = false;  // or only measures
  // A printed page repeats the titles and headings that lie before its first line.
  bool printed = false;
};

// One pass over a report, from a first line until a budget is used up. Its count of lines is the
// distance to the line behind the last one passed, so a further walk can go on exactly there.
class ReportWalk {
 public:
  explicit ReportWalk(const WalkRequest& request) : request_(request) {}

  int FirstLine() const { return request_.firstLine; }
  bool Draws() const { return request_.draws; }
  bool IsPrinted() const { return request_.printed; }
  bool ShowsHeading(int line) const { return IsPrinted() || line >= FirstLine(); }

  ReportSpan Used() const { return used_; }
  bool IsSpent() const {
    const bool inPixels = request_.unit == WalkRequest::Unit::Pixels;
    return (inPixels ? used_.pixels : used_.lines) >= request_.budget;
  }

  void Pass(int line, int height) {
    used_.lines = std::max(used_.lines, line + 1 - FirstLine());
    used_.pixels += height;
  }

 private:
  WalkRequest request_;
  ReportSpan used_;
};

}  // namespace varnolt
