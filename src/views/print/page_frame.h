#pragma once

#include <array>
#include <ctime>

#include "model/foundation/string.h"
#include "platform/gui/canvas.h"

// What surrounds a report or a printed tree: header lines, a band of hexagons and a footer. All of
// it is in the canvas's own units, and leaves the canvas's tools as they were.
namespace varnolt {

class Model;

constexpr platform::Font PageFont(int size) {
  return {platform::FontFamily::Serif, platform::FontStyle::Plain, size};
}
constexpr platform::Font BoldPageFont(int size) {
  return {platform::FontFamily::Serif, platform::FontStyle::Bold, size};
}
inline constexpr platform::Font kPageTitleFont = BoldPageFont(14);

int LineHeightOf(platform::Canvas& canvas, const platform::Font& font);
// Of a line of the present font that starts at `top`.
int BaselineBelow(const platform::Canvas& canvas, int top);

// The row of hexagons under the header. Its height is the unit in which the frame is measured.
class HeaderBand {
 public:
  using Hexagon = std::array<platform::Point, 7>;  // the last corner closes the outline

  // As high as a line of the title font.
  explicit HeaderBand(platform::Canvas& canvas);
  explicit HeaderBand(int height) : height_(height) {}

  int Height() const { return height_; }
  Hexagon HexagonAt(platform::Point origin) const { return HexagonAt(origin, height_); }
  Hexagon HexagonAt(platform::Point origin, int width) const;
  // Where a row of whole hexagons ends that starts at `left` and does not pass `right`.
  int FitWidth(int left, int right) const;
  // As many hexagons as fit, each widened alike, so that the row ends at `right` wherever that is.
  void Draw(platform::Canvas& canvas, platform::Point origin, int right) const;

 private:
  int height_;
};

struct ModelNames {
  static ModelNames Of(const Model& model);

  String model;
  String root;
};

struct PageCount {
  bool IsKnown() const { return count > 0; }

  int count = 0;
};

// Which page a footer stands on. A page with neither a number nor a row is not named.
struct PagePlace {
  int page = 0;
  PageCount total;  // where it is not known, the row and the column show instead
  int row = 0;
  int column = 0;
};

// The header and the footer of a page, from a left edge to `right`.
class PageFrame {
 public:
  // In band heights.
  static constexpr int kHeaderHeight = 2;
  static constexpr int kFooterSpace = 3;

  PageFrame(platform::Canvas& canvas, int left, int right)
      : canvas_(canvas), left_(left), right_(right) {}

  // Two lines: the names at the left, the local date and time at the right.
  void DrawHeader(const ModelNames& names, int top, std::time_t now = std::time(nullptr)) const;
  void DrawFooter(const PagePlace& place, int top) const;

 private:
  platform::Canvas& canvas_;
  int left_;
  int right_;
};

}  // namespace varnolt
