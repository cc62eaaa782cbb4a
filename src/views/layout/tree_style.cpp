/*
 * Holds the colours and spacing that tree views share as state of the whole process, and looks up
 * label texts and colour names in the resources. ScreenTreeColors hands out the table itself, so
 * whatever a caller writes there is what GetTreeColor returns from then on. Tables are indexed by
 * enum value and texts by an offset from a first string id, so the order of enums, tables and
 * resource ids must stay in step.
 */
#include "views/layout/tree_style.h"

#include "resources/strings.h"

namespace varnolt {
namespace {

using platform::Color;
using platform::kBlack;
using platform::kWhite;

TreeColorTable screenColors = {
    platform::kLightGray,      // background
    kBlack,                    // connectors
    kWhite,                    // text
    kWhite,                    // selected text
    Color::FromRgb(0x00FFFF),  // box top
    kBlack,                    // box bottom
    Color::FromRgb(0x008080),  // expanded fill
    Color::FromRgb(0x008000),  // expandable fill
    Color::FromRgb(0x000080),  // selected fill
    Color::FromRgb(0x800080),  // terminal fill
    Color::FromRgb(0x828282),  // read-only fill
};

constexpr TreeColorTable kPrintColors = {kWhite, kBlack, kBlack, kBlack, kBlack, kBlack,
                                         kWhite, kWhite, kWhite, kWhite, kWhite};

std::array<int, 2> spacingPercentages = {110, 150};
Point gapPercentages(100, 100);

std::string_view TextInRun(StringId first, std::size_t index) {
  return ResourceText(static_cast<StringId>(static_cast<std::size_t>(first) + index));
}

}  // namespace

// CData gives 1, the kind numbered after it 2, and so on through Ellipsis. The kinds in between
// therefore have to be numbered in the order of their label strings.
std::size_t KindToLabelIndex(NodeKind kind) {
  if (kind < NodeKind::CData || kind > NodeKind::Ellipsis) return 0;
  return static_cast<std::size_t>(kind) - static_cast<std::size_t>(NodeKind::CData) + 1;
}

std::string_view KindLabelAt(std::size_t index) {
  return TextInRun(StringId::UndefinedLabel, index);
}

TreeColorTable& ScreenTreeColors() { return screenColors; }

const TreeColorTable& PrintTreeColors() { return kPrintColors; }

Color GetTreeColor(TreeColor color) { return screenColors[static_cast<std::size_t>(color)]; }

std::string_view GetTreeColorName(TreeColor color) {
  return TextInRun(StringId::BackgroundColor, static_cast<std::size_t>(color));
}

int GetTreeSpacing(TreeSpacing which) {
  return spacingPercentages[static_cast<std::size_t>(which)];
}

void SetTreeSpacing(int percentage, TreeSpacing which) {
  spacingPercentages[static_cast<std::size_t>(which)] = percentage;
}

Point GetTreeSpacingPoint() { return gapPercentages; }

void SetTreeSpacingPoint(Point percentages) { gapPercentages = percentages; }

}  // namespace varnolt
