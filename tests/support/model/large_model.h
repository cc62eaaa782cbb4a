#pragma once

#include <memory>

#include "model/model.h"

namespace varnolt {

// An unambiguous model of elements "e0" (the root) to "e<count - 1>", each reachable from the
// root and holding up to three others. Every tenth has a named group and an attribute list.
std::unique_ptr<Model> MakeLargeModel(int elementCount);

}  // namespace varnolt
