/*
 * Holds the integer ids of one dialog's controls as compile-time constants; no two of them here
 * have the same value.
 */
#pragma once

namespace varnolt::report_item {

inline constexpr int kFrom = 330;
inline constexpr int kTo = 331;
inline constexpr int kFromLabel = 364;
inline constexpr int kToLabel = 365;
inline constexpr int kAll = 490;
inline constexpr int kRange = 491;
inline constexpr int kByName = 492;
inline constexpr int kByTitle = 493;
inline constexpr int kKinds = 533;
inline constexpr int kRangeGroup = 604;

}  // namespace varnolt::report_item
