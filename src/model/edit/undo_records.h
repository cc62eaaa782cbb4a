#pragma once

#include <memory>
#include <variant>

#include "model/foundation/string.h"
#include "model/tree/element_node.h"

namespace varnolt {

class Model;

// Where InsertModelNode puts a node.
struct Place {
  ModelNode* target = nullptr;
  InsertMode mode = InsertMode::LastChild;
};

// One struct for each change that can be undone. A record owns what its change took out of the
// model. Its plain pointers are good whenever it is replayed, since every later change has then
// been undone.
namespace undo {

struct DefinitionAdded {
  ElementNode* definition;
  ElementNode* previous;
};

struct DefinitionRemoved {
  std::unique_ptr<ElementNode> definition;
  ElementNode* previous;
  bool wasRoot;
};

// With `wholeSubtree` the node's children came or went with it; without, they stayed.
struct NodeInserted {
  Place place;
  ModelNode* node;
  bool wholeSubtree;
};

struct NodeRemoved {
  Place place;
  std::unique_ptr<ModelNode> node;
  bool wholeSubtree;
};

// A group was put above a run of siblings.
struct ChildrenGrouped {
  ModelNode* group;
};

// A group was removed, and its children from `first` to `last` moved up.
struct ChildrenMoved {
  ModelNode* first;
  ModelNode* last;
  std::unique_ptr<ModelNode> group;
};

struct Retargeted {
  RefNode* reference;
  ElementNode* oldTarget;
};

struct Renamed {
  ElementNode* definition;
  String oldName;
};

struct Retitled {
  ElementNode* definition;
  String oldTitle;
};

struct KindChanged {
  ModelNode* node;
  NodeKind oldKind;
};

}  // namespace undo

using UndoRecord = std::variant<undo::DefinitionAdded, undo::DefinitionRemoved, undo::NodeInserted,
                                undo::NodeRemoved, undo::ChildrenGrouped, undo::ChildrenMoved,
                                undo::Retargeted, undo::Renamed, undo::Retitled, undo::KindChanged>;

// Takes the change back, tells the views, and returns the record of having done so.
UndoRecord Reverse(Model& model, UndoRecord record);
bool OwnsNodes(const UndoRecord& record);

// The steps that edits share with their reversals.

// The place that puts the node back where it stands; without a target for a lone root.
Place PlaceOf(const ModelNode& node);
void TakeOut(ModelNode& node, bool wholeSubtree);
// These tell the views of a change that has just been made, and return its record.
undo::NodeInserted AnnounceInsertion(Model& model, const undo::NodeInserted& change);
undo::NodeRemoved AnnounceRemoval(Model& model, const undo::NodeInserted& former);
// The group must have children, and a parent that can take them.
undo::ChildrenMoved Ungroup(ModelNode& group);
void Regroup(undo::ChildrenMoved moved);

}  // namespace varnolt
