#pragma once

#include "model/analysis/token_node.h"

namespace varnolt {

// The structure check of an element's token tree: null, or the first token that is out of place.
// It asks for finished content, which editing does not: no generic or named group, nothing left
// empty, and at least two members to a connector.
const TokenNode* MatchTokenProduction(const TokenNode& element);

}  // namespace varnolt
