#pragma once

#include <optional>

#include "model/tree/model_node.h"
#include "resources/string_id.h"

namespace varnolt {

class Model;

struct RuleResult {
  bool allowed = false;
  std::optional<StringId> reason;  // some refusals have none

  static RuleResult Allow() { return {true, std::nullopt}; }
  static RuleResult Refuse(std::optional<StringId> reason = {}) { return {false, reason}; }
};

// Whether `node` at that place leaves a well-formed content model. `isMove` says that the node
// would leave its present place in the same model.
RuleResult CheckInsertRule(const ModelNode* target, const ModelNode* node, InsertMode mode,
                           bool isMove, const Model& model);

// Whether the node may take the occurrence `kind`, which is NodeKind::One for none.
RuleResult CheckOccurrenceRule(const ModelNode* node, NodeKind kind);

}  // namespace varnolt
