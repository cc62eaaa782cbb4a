#pragma once

#include <cstdint>

namespace varnolt {

class ModelNode;

enum class ModelChange : std::uint8_t {
  // The node is out and its children stand in its place; or a definition left its table.
  NodeRemoved = 0,
  SubtreeRemoved = 1,
  // No node came or went. Also ends a bulk edit, with the first element or null as its node.
  SubtreeChanged = 2,
  Retargeted = 3,
  // The kind or name changed, or a definition is back in its table.
  NodeChanged = 4,
  // The node had no child before, though it may now stand above one.
  NodeInserted = 5,
  // The node came with content; a reference counts as such.
  SubtreeInserted = 6,
};

// Hears of every change to a model it is attached to. The model does not own it.
//
// A node that leaves the model is announced once, itself or as part of a subtree or definition.
// It is alive during that call and may be freed at any later edit, so every pointer to it, or
// into the subtree that left with it, must go then.
class ModelObserver {
 public:
  virtual ~ModelObserver() = default;

  // Returns whether the observer was showing the node. It must not edit the model.
  virtual bool OnModelChanged(ModelNode* node, ModelChange change) = 0;
  virtual void UpdateTitle() = 0;
  virtual void SetModifiedMark(bool on) = 0;
};

}  // namespace varnolt
