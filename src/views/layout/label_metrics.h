#pragma once

#include <array>

#include "model/foundation/rect.h"
#include "platform/gui/canvas.h"
#include "views/layout/tree_style.h"

namespace varnolt {

// The sizes, in world units, that follow from a view's base font and the tree spacing.
struct LabelMetrics {
  // With the canvas's present font.
  static LabelMetrics Measure(const platform::Canvas& canvas);

  std::array<int, kKindLabelCount> labelWidths{};
  int nodeHeight = 0;
  int connectorSize = 0;
  Point gap;
};

constexpr int FontHeightOf(platform::FontMetrics font) { return font.ascent + font.descent; }

}  // namespace varnolt
