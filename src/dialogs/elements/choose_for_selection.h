#pragma once

#include "model/model.h"

namespace varnolt {

// Edit > Choose: runs the dialog that suits the node's kind, or beeps when none does.
void ChooseForSelection(Model& model, ModelNode& node);

}  // namespace varnolt
