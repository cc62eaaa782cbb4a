#pragma once

#include "model/analysis/token_node.h"
#include "model/foundation/ptr_list.h"

namespace varnolt {

// The model nodes whose tokens compete for the same element, or for #PCDATA, at some point of a
// document. Each is listed once, and loses its valid mark.
PtrList<ModelNode> FindAmbiguousNodes(TokenNode& content);

}  // namespace varnolt
