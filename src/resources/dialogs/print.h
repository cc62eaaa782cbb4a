#pragma once

// The controls of the Print Report and Print Model dialogs, which no command opens.
namespace varnolt::print_item {

inline constexpr int kFromPage = 330;
inline constexpr int kToPage = 331;
inline constexpr int kAll = 490;
inline constexpr int kPages = 491;
inline constexpr int kPrintSetup = 2091;

// Print Model only. The ids of the four modes are the values of TreePrintMode.
inline constexpr int kTileLayout = 114;
inline constexpr int kTextSize = 340;
inline constexpr int kScreen = 494;
inline constexpr int kOnePage = 495;
inline constexpr int kTiled = 496;

}  // namespace varnolt::print_item
