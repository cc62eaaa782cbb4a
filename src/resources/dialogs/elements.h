#pragma once

// The controls of the dialogs that edit definitions and the nodes of their trees.
namespace varnolt {

// Edit Element, Edit Named Group, Choose Element and Choose Named Group.
namespace element_item {
inline constexpr int kOmitStart = 106;
inline constexpr int kOmitEnd = 107;
inline constexpr int kName = 303;
inline constexpr int kTitle = 317;
}  // namespace element_item

// The radio buttons that choose a node's kind.
namespace kind_item {
inline constexpr int kUnordered = 401;
inline constexpr int kAny = 402;
inline constexpr int kEmpty = 410;
inline constexpr int kOne = 411;
inline constexpr int kZeroOrOne = 412;
inline constexpr int kSelection = 413;
inline constexpr int kPcdata = 414;
inline constexpr int kOneOrMore = 415;
inline constexpr int kRcdata = 417;
inline constexpr int kZeroOrMore = 418;
inline constexpr int kOrdered = 419;
inline constexpr int kCdata = 437;
}  // namespace kind_item

namespace delete_item {
inline constexpr int kName = 361;
inline constexpr int kTitle = 362;
inline constexpr int kMessage = 363;
}  // namespace delete_item

namespace browse_item {
inline constexpr int kScrollBar = 518;
inline constexpr int kTitles = 519;
inline constexpr int kNames = 520;
inline constexpr int kVisibleRows = 15;
}  // namespace browse_item

namespace find_item {
inline constexpr int kFindNext = 8;
inline constexpr int kReplace = 11;
inline constexpr int kReplaceAll = 12;
inline constexpr int kReplaceThenFind = 13;
inline constexpr int kFindText = 300;
inline constexpr int kReplaceText = 304;
inline constexpr int kElements = 421;
inline constexpr int kNamedGroups = 446;
}  // namespace find_item

}  // namespace varnolt
