#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "views/tree/view_port.h"

// Looking at what a tree view shows, and finding places in it for the mouse.
namespace varnolt {

// There is one root for each top-level definition; whatever is open shows all of its content and
// nothing else; no definition is open twice in a tree; every fold has a mark; the selection is one
// of the items.
testing::AssertionResult MirrorsItsModel(const ViewPort& view);

// The item as it shows, with open content in braces: "memo{(header, body{para+})}". A fold reads
// "...".
std::string ShownTree(const ViewNode* item);
// All roots, separated by blanks.
std::string ShownTrees(const ViewPort& view);

// The item for NodeIn(model, definition, text). Without a text: the definition's root item, or else
// the first reference to it. Fails the test and gives the first root when there is none.
ViewNode& ItemIn(ViewPort& view, std::string_view definition, std::string_view text = {});

// In client coordinates: the middle of the item's box, and a point just inside one of its sides.
platform::Point PointOn(const ViewPort& view, const ViewNode& item);
platform::Point PointOn(const ViewPort& view, const ViewNode& item, Direction side);

}  // namespace varnolt
