#pragma once

#include "model/model.h"

namespace varnolt {

// Holds the views' layout back during its life, and then has them lay out once.
class BulkEdit {
 public:
  explicit BulkEdit(Model& model) : model_(model), relayoutBefore_(model.RelayoutEnabled()) {
    model_.SetRelayout(false);
  }
  BulkEdit(const BulkEdit&) = delete;
  BulkEdit& operator=(const BulkEdit&) = delete;
  ~BulkEdit() {
    model_.SetRelayout(relayoutBefore_);
    if (changed_) model_.NotifyViews(model_.Elements().Head(), ModelChange::SubtreeChanged);
  }

  void SetChanged(bool changed) { changed_ = changed; }

 private:
  Model& model_;
  bool relayoutBefore_;
  bool changed_ = true;
};

}  // namespace varnolt
