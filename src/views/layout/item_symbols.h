#pragma once

#include "views/layout/tree_view_node.h"

namespace varnolt {

enum class NodeShape { Box = 0, Oval = 1, Star = 2, UnderlinedBox = 3, Tag = 4 };

// Gives the view the item's text colour, pen and brush. `mode` is as the item resolved it: a
// connector that is Unselected gets a pen that rubs its selection out.
void SetItemColours(TreeWin& view, const TreeViewNode& item, ItemMode mode);

// Fills the shape with the view's brush and bevels it; a selected one looks pressed in. An
// occurrence indicator and its merged content have no edge between them.
void DrawNode(TreeWin& view, const TreeViewNode& item, NodeShape shape, Rect box, ItemMode mode);

// The length of a tag's point in world units, in proportion to the text as it is being drawn.
int DrawnTagPoint(const TreeWin& view);

}  // namespace varnolt
