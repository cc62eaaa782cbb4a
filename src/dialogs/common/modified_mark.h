#pragma once

#include "model/model.h"

namespace varnolt {

// After changes of which no view was told: if the model is modified, its windows now say so.
inline void ShowModifiedMark(const Model& model) {
  if (!model.IsModified()) return;
  for (ModelObserver* view : model.Views()) view->SetModifiedMark(true);
}

// For a change that was made behind the model's back.
inline void MarkModified(Model& model) {
  model.SetModified(true);
  ShowModifiedMark(model);
}

}  // namespace varnolt
