/*
 * Derives label widths, node height, connector size and gaps from the font that the canvas has
 * selected, so a change of font or tree spacing needs a new Measure.
 */
#include "views/layout/label_metrics.h"

namespace varnolt {
namespace {

// Rounds down: 150 percent of 13 is 19.
constexpr int Percent(int percentage, int of) { return percentage * of / 100; }

}  // namespace

LabelMetrics LabelMetrics::Measure(const platform::Canvas& canvas) {
  const platform::FontMetrics font = canvas.Metrics();
  const int height = FontHeightOf(font);
  const Point gaps = GetTreeSpacingPoint();

  LabelMetrics metrics;
  for (std::size_t index = 0; index < kKindLabelCount; ++index) {
    // Half the font height is the margin around the text.
    metrics.labelWidths[index] = canvas.TextWidth(KindLabelAt(index)) + height / 2;
  }
  metrics.nodeHeight = Percent(GetTreeSpacing(TreeSpacing::NodeHeight), font.LineHeight());
  metrics.connectorSize = Percent(GetTreeSpacing(TreeSpacing::ConnectorSize), height);
  metrics.gap = Point(Percent(gaps.H(), height), Percent(gaps.V(), height));
  return metrics;
}

}  // namespace varnolt
