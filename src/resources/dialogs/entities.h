/*
 * Numbers the controls of the insertion and substitution dialogs for the templates and for code
 * that looks the controls up. An id need only be unique within its dialog, but a dialog may draw
 * on several of these namespaces as well as on common_item.
 */
#pragma once

namespace varnolt {

// Edit Insertions and Edit Substitutions.
namespace entity_list_item {
inline constexpr int kNew = 9;
inline constexpr int kEdit = 22;
inline constexpr int kDelete = 30;
inline constexpr int kNames = 527;
inline constexpr int kTitles = 528;
inline constexpr int kScrollBar = 900;
}  // namespace entity_list_item

// The lower half of Edit Insertions.
namespace insertion_order_item {
// Edit Insertions holds these together with entity_list_item and kDatabase (27), so no value may
// occur in both sets.
inline constexpr int kAdd = 15;
inline constexpr int kRemove = 26;
inline constexpr int kOrderNames = 529;
inline constexpr int kOrderTitles = 530;
inline constexpr int kOrderScrollBar = 901;
}  // namespace insertion_order_item

// Insertion and Substitution.
namespace entity_item {
inline constexpr int kSystemId = 322;
inline constexpr int kPublicId = 323;
inline constexpr int kName = 324;
inline constexpr int kTitle = 325;
}  // namespace entity_item

namespace substitution_item {
inline constexpr int kZoom = 40;
inline constexpr int kDataAttributes = 319;
inline constexpr int kDataType = 320;
inline constexpr int kValue = 328;
// Lies outside the run 474 to 478 of the other five types, so a range check over that run misses
// it.
inline constexpr int kNonParsedText = 437;
inline constexpr int kLocalModel = 470;
inline constexpr int kLocalInstance = 471;
inline constexpr int kExternalInstance = 473;
inline constexpr int kReplacementText = 474;
inline constexpr int kProcessingInstruction = 475;
inline constexpr int kSystemSpecificData = 476;
inline constexpr int kNonSgmlData = 477;
inline constexpr int kSubDocument = 478;
}  // namespace substitution_item

namespace substitution_value_item {
inline constexpr int kValueText = 329;
}

}  // namespace varnolt
