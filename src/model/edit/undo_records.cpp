#include "model/edit/undo_records.h"

#include <utility>

#include "model/model.h"

namespace varnolt {

// For each kind of record, the change that takes it back.
class ChangeReverser {
 public:
  explicit ChangeReverser(Model& model) : model_(model) {}

  UndoRecord operator()(undo::DefinitionAdded& added) {
    return model_.TakeDefinition(*added.definition, added.previous);
  }

  UndoRecord operator()(undo::DefinitionRemoved& removed) {
    return model_.RestoreDefinition(std::move(removed));
  }

  UndoRecord operator()(undo::NodeInserted& inserted) {
    TakeOut(*inserted.node, inserted.wholeSubtree);
    return AnnounceRemoval(model_, inserted);
  }

  UndoRecord operator()(undo::NodeRemoved& removed) {
    ModelNode* node = removed.node.release();
    InsertModelNode(node, removed.place.mode, removed.place.target);
    return AnnounceInsertion(model_, {removed.place, node, removed.wholeSubtree});
  }

  UndoRecord operator()(undo::ChildrenGrouped& grouped) {
    undo::ChildrenMoved moved = Ungroup(*grouped.group);
    model_.NotifyViews(grouped.group, ModelChange::NodeRemoved);
    return moved;
  }

  // Views cannot put an item above several others, so they get the whole parent anew.
  UndoRecord operator()(undo::ChildrenMoved& moved) {
    ModelNode* group = moved.group.get();
    ModelNode* parent = moved.first->Parent();
    if (parent->IsDefinition()) {
      Regroup(std::move(moved));
      model_.NotifyViews(group, ModelChange::NodeInserted);
    } else {
      const Place place = PlaceOf(*parent);
      parent->Unlink();
      model_.NotifyViews(parent, ModelChange::SubtreeRemoved);
      Regroup(std::move(moved));
      InsertModelNode(parent, place.mode, place.target);
      model_.NotifyViews(parent, ModelChange::SubtreeInserted);
    }
    return undo::ChildrenGrouped{group};
  }

  UndoRecord operator()(undo::Retargeted& change) {
    ElementNode* target = change.reference->Target();
    change.reference->SetTarget(change.oldTarget);
    model_.NotifyViews(change.reference, ModelChange::Retargeted);
    return undo::Retargeted{change.reference, target};
  }

  UndoRecord operator()(undo::Renamed& change) {
    undo::Renamed reversal{change.definition, change.definition->Name()};
    change.definition->SetName(std::move(change.oldName));
    model_.NotifyViews(change.definition, ModelChange::NodeChanged);
    return reversal;
  }

  UndoRecord operator()(undo::Retitled& change) {
    undo::Retitled reversal{change.definition, change.definition->Title()};
    change.definition->SetTitle(std::move(change.oldTitle));
    return reversal;
  }

  UndoRecord operator()(undo::KindChanged& change) {
    const NodeKind kind = change.node->Kind();
    change.node->SetKind(change.oldKind);
    model_.NotifyViews(change.node, ModelChange::NodeChanged);
    return undo::KindChanged{change.node, kind};
  }

 private:
  Model& model_;
};

UndoRecord Reverse(Model& model, UndoRecord record) {
  return std::visit(ChangeReverser(model), record);
}

bool OwnsNodes(const UndoRecord& record) {
  return std::holds_alternative<undo::DefinitionRemoved>(record) ||
         std::holds_alternative<undo::NodeRemoved>(record) ||
         std::holds_alternative<undo::ChildrenMoved>(record);
}

Place PlaceOf(const ModelNode& node) {
  if (ModelNode* next = node.NextSibling()) return {next, InsertMode::Before};
  if (ModelNode* previous = node.PrevSibling()) return {previous, InsertMode::After};
  return {node.Parent(), InsertMode::LastChild};
}

void TakeOut(ModelNode& node, bool wholeSubtree) {
  if (wholeSubtree) {
    node.Unlink();
  } else {
    node.SpliceOut();
  }
}

undo::NodeInserted AnnounceInsertion(Model& model, const undo::NodeInserted& change) {
  model.NotifyViews(change.node,
                    change.wholeSubtree ? ModelChange::SubtreeInserted : ModelChange::NodeInserted);
  return change;
}

undo::NodeRemoved AnnounceRemoval(Model& model, const undo::NodeInserted& former) {
  model.NotifyViews(former.node,
                    former.wholeSubtree ? ModelChange::SubtreeRemoved : ModelChange::NodeRemoved);
  return {former.place, std::unique_ptr<ModelNode>(former.node), former.wholeSubtree};
}

undo::ChildrenMoved Ungroup(ModelNode& group) {
  ModelNode* first = group.FirstChild();
  ModelNode* last = group.LastChild();
  group.SpliceOut();
  return {first, last, std::unique_ptr<ModelNode>(&group)};
}

void Regroup(undo::ChildrenMoved moved) {
  ModelNode* follower = moved.last->NextSibling();
  ModelNode* group = moved.first->Adopt(std::move(moved.group), InsertMode::Before);
  TreeNode::LinkNext(moved.last, nullptr);
  TreeNode::LinkNext(group, follower);
  TreeNode::LinkChild(group, moved.first);
}

}  // namespace varnolt
