#pragma once

#include "model/tree/model_node.h"

namespace varnolt {

// Checks a node against the production named after a kind: ElementDef for a definition, Ordered
// for any content token, ZeroOrOne for any occurrence, CData for CDATA, RCDATA and EMPTY. Returns
// the offending node, or null when the structure conforms.
//
// A lenient match accepts work in progress: empty groups, empty definitions and generic groups.
const ModelNode* MatchProduction(NodeKind production, bool lenient, const ModelNode* node);

// Whether the whole tree that holds `node` matches leniently.
bool TreeConforms(const ModelNode& node);
// Whether it would if the node had another kind, which is no reference.
bool KindFits(ModelNode& node, NodeKind kind);

}  // namespace varnolt
