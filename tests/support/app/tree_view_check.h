#pragma once

#include <string>

#include <gtest/gtest.h>

#include "views/tree/view_port.h"

// Looking at what a tree view shows.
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

}  // namespace varnolt
