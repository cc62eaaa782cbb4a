#pragma once

#include "model/tree/model_node.h"

// What freshly read content needs before it is a content tree like any other. Until then it may
// hold markers: references to a named group that bracket the text which its insertion supplied.
namespace varnolt {

bool IsInsertionMarker(const ModelNode& node);
// Whether `node` is a begin marker with the same target as `partner`.
bool BeginsInsertionOf(const ModelNode* node, const ModelNode& partner);

// Turns each single item between two markers into a reference to their named group. A group
// without content gets the item as its content.
void NormaliseContentTree(ModelNode& node);

// Removes the markers that are left and the occurrences over #PCDATA, and makes one occurrence of
// two in a row.
void SimplifyContentTree(ModelNode& node);

}  // namespace varnolt
