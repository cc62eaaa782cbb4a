#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/foundation/rect.h"
#include "model/tree/node_kind.h"
#include "platform/gui/color.h"

// The labels, colours and spacing that all tree views share.
namespace varnolt {

inline constexpr std::size_t kKindLabelCount = 9;
// Kinds without a label of their own share index 0, "Undefined".
std::size_t KindToLabelIndex(NodeKind kind);
std::string_view KindLabelAt(std::size_t index);
inline std::string_view GetKindLabel(NodeKind kind) { return KindLabelAt(KindToLabelIndex(kind)); }

enum class TreeColor {
  Background,
  Connectors,
  Text,
  SelectedText,
  BoxTop,
  BoxBottom,
  ExpandedFill,
  ExpandableFill,
  SelectedFill,
  TerminalFill,
  ReadOnlyFill,
};

inline constexpr std::size_t kTreeColorCount = 11;
// In the order of TreeColor.
using TreeColorTable = std::array<platform::Color, kTreeColorCount>;

// What trees are drawn in. The colours dialog edits it, and a print job borrows it.
TreeColorTable& ScreenTreeColors();
const TreeColorTable& PrintTreeColors();
platform::Color GetTreeColor(TreeColor color);
std::string_view GetTreeColorName(TreeColor color);

// Percentages: the node height is one of a text line, the connector size one of the font height.
enum class TreeSpacing { NodeHeight = 0, ConnectorSize = 1 };
int GetTreeSpacing(TreeSpacing which);
void SetTreeSpacing(int percentage, TreeSpacing which);

// The gaps between items, as percentages of the font height.
Point GetTreeSpacingPoint();
void SetTreeSpacingPoint(Point percentages);

}  // namespace varnolt
