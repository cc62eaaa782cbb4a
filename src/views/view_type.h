#pragma once

namespace varnolt {

// How a tree view lays out its items.
enum class ViewType { HorizontalTree = 0, VerticalTree = 1, IndentedList = 2 };

}  // namespace varnolt
