#pragma once

#include "model/foundation/ptr_list.h"
#include "model/tree/element_node.h"

namespace varnolt {

class Model;

// The way up from an element to a top-level definition: the references that lead to it, the
// innermost first, and last that definition. A top-level element gives just itself. Brings the
// top-level marks up to date.
PtrList<ModelNode> BuildOffendingPath(ElementNode& element, Model& model);

// The first reference to `element` in a definition's content, or from a content node on through
// its later siblings, followed by the named-group references through which it was reached. Empty
// when there is none.
PtrList<ModelNode> FindReferencePath(const ElementNode& element, ModelNode& node);

}  // namespace varnolt
