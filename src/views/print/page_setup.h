#pragma once

#include <algorithm>

#include "platform/gui/canvas.h"

namespace varnolt {

// The pages to print, counted from 1.
struct PageRange {
  static constexpr int kToTheEnd = -1;

  // A range that would end before it starts goes on to the end.
  static constexpr PageRange Between(int from, int to) {
    from = std::max(from, 1);
    return {from, to < from ? kToTheEnd : to};
  }

  constexpr bool EndsBefore(int page) const { return to != kToTheEnd && to < page; }

  int from = 1;
  int to = kToTheEnd;
};

// In inches.
struct PageMargins {
  // What they leave of the printable page.
  platform::Rect AreaOn(const platform::Canvas& page) const {
    const auto dots = [&](float inches) {
      return static_cast<int>(inches * static_cast<float>(page.DotsPerInch()));
    };
    platform::Rect area = page.Bounds();
    area.top += dots(top);
    area.left += dots(left);
    return area;
  }

  float top = 0;
  float left = 0;
};

}  // namespace varnolt
