#pragma once

namespace varnolt {

namespace status_bar_item {
inline constexpr int kPanes = 701;
}  // namespace status_bar_item

namespace message_history_item {
inline constexpr int kList = 507;
}  // namespace message_history_item

namespace shelf_item {
inline constexpr int kBackground = 0;
inline constexpr int kGrid = 705;
// The drag sources.
inline constexpr int kOne = 706;
inline constexpr int kZeroOrOne = 707;
inline constexpr int kOneOrMore = 708;
inline constexpr int kZeroOrMore = 709;
inline constexpr int kOrdered = 710;
inline constexpr int kSelection = 711;
inline constexpr int kUnordered = 712;
inline constexpr int kElement = 713;
inline constexpr int kNamedGroup = 714;
inline constexpr int kPcdata = 715;
inline constexpr int kInclusion = 716;
inline constexpr int kExclusion = 717;

inline constexpr int kTrashCan = 720;
inline constexpr int kScrollLeft = 721;
inline constexpr int kScrollRight = 722;
// Only for a grid of several rows.
inline constexpr int kScrollUp = 723;
inline constexpr int kScrollDown = 724;
}  // namespace shelf_item

// The names by which templates ask for custom controls.
namespace control_class {
inline constexpr char kGeneric[] = "qzWControl";
inline constexpr char kDragSource[] = "qzWDragControl";
inline constexpr char kStatusBar[] = "qzWSBarControl";
inline constexpr char kShelfGrid[] = "qzWShelfControl";
inline constexpr char kToolButton[] = "qzWToolButton";
}  // namespace control_class

}  // namespace varnolt
