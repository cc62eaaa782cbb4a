/*
 * Numbers the controls of six dialogs, so that the templates and the code behind them agree on
 * which is which. Numbers need to differ only within a dialog, hence a namespace for each: 15 is
 * kNew in one and kAddAllowable in another. Opening two of these namespaces in one scope makes
 * shared names such as kTitle ambiguous. A few constants are row counts, not ids.
 */
#pragma once

// The controls of the dialogs for attribute lists, attributes and data types.
namespace varnolt {

namespace att_list_item {
inline constexpr int kRead = 10;
inline constexpr int kNew = 15;
inline constexpr int kGroup = 18;
inline constexpr int kUngroup = 21;
inline constexpr int kEdit = 22;
inline constexpr int kRemove = 24;
inline constexpr int kAdd = 28;
inline constexpr int kTitle = 319;
inline constexpr int kMembersLabel = 355;
inline constexpr int kMembers = 502;
inline constexpr int kAttributes = 509;
}  // namespace att_list_item

namespace attribute_item {
inline constexpr int kAddAllowable = 15;
inline constexpr int kAllowableGroup = 16;
inline constexpr int kAddDefault = 17;
inline constexpr int kDeleteDefault = 25;
inline constexpr int kDeleteAllowable = 26;
inline constexpr int kTypeGroup = 109;
inline constexpr int kDefaultGroup = 116;
inline constexpr int kName = 311;
inline constexpr int kDefaultEntry = 312;
inline constexpr int kAllowableEntry = 314;
inline constexpr int kTitle = 318;
inline constexpr int kAllowables = 510;
inline constexpr int kDefaults = 511;

// The radio buttons of the declared value, in the order of its codes.
inline constexpr int kCData = 437;
// Where a type also has a list form, that follows its single form directly, as 439 follows 438.
// The run from 437 to 452 has no gaps, so the distance from kCData gives the place in the order:
// kNotation is 451 - 437 = 14. A new number in between would shift that.
inline constexpr int kSgmlName = 438;
inline constexpr int kSgmlNames = 439;
inline constexpr int kNameToken = 440;
inline constexpr int kNameTokens = 441;
inline constexpr int kNumber = 442;
inline constexpr int kNumbers = 443;
inline constexpr int kNumberToken = 444;
inline constexpr int kNumberTokens = 445;
inline constexpr int kEntity = 446;
inline constexpr int kEntities = 447;
inline constexpr int kId = 448;
inline constexpr int kIdRef = 449;
inline constexpr int kIdRefs = 450;
inline constexpr int kNotation = 451;
inline constexpr int kNameGroup = 452;

// Those of the default.
inline constexpr int kValue = 453;
// This run follows on from the types without a gap, so a range check for types has to end at
// kNameGroup, 452.
inline constexpr int kFixed = 454;
inline constexpr int kRequired = 455;
inline constexpr int kImplied = 456;
inline constexpr int kCurrent = 457;
inline constexpr int kConRef = 458;
}  // namespace attribute_item

namespace group_item {
// The label and both lists have the same numbers as in att_list_item.
inline constexpr int kMembersLabel = 355;
inline constexpr int kMembers = 502;
inline constexpr int kAttributes = 509;
inline constexpr int kScrollBar = 518;
// A count of rows, not an id. It sets the height of both lists, so scrolling code should take it
// from here.
inline constexpr int kVisibleRows = 14;
}  // namespace group_item

namespace browse_attributes_item {
inline constexpr int kScrollBar = 518;
inline constexpr int kNames = 523;
inline constexpr int kTitles = 524;
inline constexpr int kVisibleRows = 15;
}  // namespace browse_attributes_item

namespace data_types_item {
// A button here, while the same name in att_list_item and group_item is a list.
inline constexpr int kAttributes = 3;
inline constexpr int kRead = 10;
inline constexpr int kNew = 15;
inline constexpr int kEdit = 22;
inline constexpr int kDelete = 26;
inline constexpr int kNames = 512;
inline constexpr int kScrollBar = 518;
inline constexpr int kTitles = 526;
}  // namespace data_types_item

namespace data_type_item {
// Each box belongs to a field: 108 to kSystemId, 322, and 109 to kPublicId, 323.
inline constexpr int kHasSystemId = 108;
inline constexpr int kHasPublicId = 109;
inline constexpr int kName = 320;
inline constexpr int kTitle = 321;
inline constexpr int kSystemId = 322;
inline constexpr int kPublicId = 323;
}  // namespace data_type_item

}  // namespace varnolt
