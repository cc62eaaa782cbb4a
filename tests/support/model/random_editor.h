#pragma once

#include <cstddef>
#include <memory>
#include <random>
#include <string>

#include "model/model.h"

namespace varnolt {

// Edits a model at random through its own operations; one seed always gives the same edits.
// Many are refused, which is part of the exercise.
class RandomEditor {
 public:
  RandomEditor(Model& model, unsigned seed) : model_(model), random_(seed) {}

  // At most one undo step. Returns what it tried, for a failure message.
  std::string Edit();
  // An edit, or now and then a few undos, some of them redone.
  std::string EditUndoOrRedo();

 private:
  std::size_t Below(std::size_t bound) { return random_() % bound; }
  template <typename Choices>
  auto OneOf(const Choices& choices) {
    return choices[Below(std::size(choices))];
  }

  ElementNode* AnyDefinition();
  ModelNode* AnyNode();
  InsertMode AnyMode();
  NodeKind AnyPlainKind();
  String AnyName();
  std::unique_ptr<ShadowNode> OpenedMirror(ModelNode* node);

  void Insert(ModelNode* target);
  void Paste(ModelNode* target);
  void PasteForeign(ModelNode* target);
  void Move(ModelNode* target);
  void SetOccurrence(ModelNode* node);
  void Remove(ModelNode* node);
  void ChangeKind(ModelNode* node);
  void ChangeNames(ModelNode* node);

  Model& model_;
  std::mt19937 random_;
};

}  // namespace varnolt
