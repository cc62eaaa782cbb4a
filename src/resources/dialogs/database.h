/*
 * Numbers the database browser's two lists and their shared scroll bar.
 */
#pragma once

namespace varnolt::db_browse_item {
inline constexpr int kScrollBar = 518;
inline constexpr int kTitles = 531;
inline constexpr int kNames = 532;
}  // namespace varnolt::db_browse_item
