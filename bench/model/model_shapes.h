#pragma once

#include "model/samples/model_declaration.h"

namespace varnolt {

// Unambiguous models that each strain something else as they grow.
enum class ModelShape {
  // Each element holds three others. Every tenth does so through a named group.
  Tree,
  // The root is one choice among all the other elements, which have no content.
  Wide,
  // Each element holds the next, and they are defined from the last to the first.
  Chain,
};

// Every element has an attribute list, and all their titles and attribute titles clash.
ModelDeclaration DeclareModel(ModelShape shape, int elementCount);

}  // namespace varnolt
