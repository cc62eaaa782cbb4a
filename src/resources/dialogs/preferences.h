#pragma once

// The controls of the dialogs that set the user's options.
namespace varnolt {

namespace prefs_item {
inline constexpr int kColor = 29;
inline constexpr int kCaseSensitive = 102;
inline constexpr int kOmitStart = 106;
inline constexpr int kOmitEnd = 107;
inline constexpr int kLargeShelf = 111;
inline constexpr int kMinTextSize = 326;
inline constexpr int kMaxTextSize = 327;
inline constexpr int kTopMargin = 338;
inline constexpr int kLeftMargin = 339;
inline constexpr int kSavePreferences = 424;
inline constexpr int kHorizontalTree = 425;
inline constexpr int kVerticalTree = 426;
inline constexpr int kMaximizeFrame = 430;
inline constexpr int kMaximizeViews = 433;
inline constexpr int kFullView = 435;

// The dialog knows these two, but its template does not offer them.
inline constexpr int kIndentedList = 427;
inline constexpr int kTreeSpacing = 2610;
}  // namespace prefs_item

namespace color_item {
inline constexpr int kComponents = 508;
}

namespace spacing_item {
inline constexpr int kConnectorSize = 305;
inline constexpr int kNodeHeight = 307;
inline constexpr int kHorizontal = 308;
inline constexpr int kVertical = 309;
}  // namespace spacing_item

}  // namespace varnolt
