// The edits that change the shape of content trees.

#include "model/edit/bulk_edit.h"
#include "model/edit/edit_rules.h"
#include "model/model.h"
#include "model/tree/grammar.h"

namespace varnolt {
namespace {

// Whether a reference of that kind may stand in the node's place. Leaves the tree as it was.
bool ReferenceFits(ModelNode& node, NodeKind kind) {
  const Place place = PlaceOf(node);
  RefNode probe;
  probe.SetKind(kind);
  node.Unlink();
  InsertModelNode(&probe, place.mode, place.target);
  const bool fits = TreeConforms(probe);
  probe.Unlink();
  InsertModelNode(&node, place.mode, place.target);
  return fits;
}

}  // namespace

ModelNode* Model::InsertRelative(ModelNode* target, std::unique_ptr<ModelNode> node,
                                 InsertMode mode) {
  redefinitionNotice_ = RedefinitionNotice::None;
  if (!target || !node) return nullptr;
  if (mode == InsertMode::LastChild && target->IsReference()) target = target->Target();
  const undo::NodeInserted change{{target, mode}, node.get(), node->FirstChild() != nullptr};
  if (!InsertModelNode(node.get(), mode, target)) return nullptr;
  if (!TreeConforms(*node)) {
    TakeOut(*node, change.wholeSubtree);
    return nullptr;
  }
  ModelNode* inserted = node.release();
  Commit(AnnounceInsertion(*this, change));
  return inserted;
}

bool Model::SetOccurrence(ModelNode* node, NodeKind kind) {
  const UndoGroup group(journal_);
  modified_ = true;
  if (!CheckOccurrenceRule(node, kind).allowed) return false;

  ModelNode* indicator = node->IsOccurrence() ? node : node->Parent();
  if (!indicator || !indicator->IsOccurrence()) {
    return kind == NodeKind::One || InsertRelative(node, NewOccurrence(kind), InsertMode::Above);
  }
  if (kind == NodeKind::One) return RemoveNode(indicator);
  return kind == indicator->Kind() || ChangeNodeKind(indicator, kind);
}

bool Model::RemoveNode(ModelNode* node) {
  if (!node) return false;
  if (ElementNode* definition = node->AsDefinition()) return RemoveDefinition(*definition);
  if (node->IsReference()) return RemoveSubtree(node);
  if (!node->Parent()) return false;

  ModelNode* child = node->FirstChild();
  if (!child) return RemoveFrom(PlaceOf(*node), *node, false);
  if (IsGroupKind(node->Kind())) return RemoveGroup(*node);
  return !child->NextSibling() && RemoveFrom({child, InsertMode::Above}, *node, false);
}

bool Model::RemoveSubtree(ModelNode* node) {
  if (!node || node->IsDefinition() || !node->Parent()) return false;
  return RemoveFrom(PlaceOf(*node), *node, true);
}

bool Model::RemoveDefinition(ElementNode& definition) {
  if (!TableOf(definition).Contains(&definition)) return false;
  if (&definition == root_ || IsElementReferenced(&definition)) return false;
  Commit(TakeDefinition(definition, definition.PrevDefinition()));
  return true;
}

bool Model::RemoveGroup(ModelNode& group) {
  const ModelNode* parent = group.Parent();
  if (group.NthChild(2) && !IsGroupKind(parent->Kind())) return false;
  undo::ChildrenMoved moved = Ungroup(group);
  if (!TreeConforms(*parent)) {
    Regroup(std::move(moved));
    return false;
  }
  NotifyViews(&group, ModelChange::NodeRemoved);
  Commit(std::move(moved));
  return true;
}

bool Model::RemoveFrom(Place place, ModelNode& node, bool wholeSubtree) {
  TakeOut(node, wholeSubtree);
  if (!TreeConforms(*place.target)) {
    InsertModelNode(&node, place.mode, place.target);
    return false;
  }
  Commit(AnnounceRemoval(*this, {place, &node, wholeSubtree}));
  return true;
}

bool Model::ChangeNodeKind(ModelNode* node, NodeKind kind, std::string_view name) {
  if (!node || kind == node->Kind() || node->IsDefinition() || IsDefinitionKind(kind)) return false;
  if (IsReferenceKind(kind)) return ReplaceByReference(*node, kind, name);
  if (!KindFits(*node, kind)) return false;

  const UndoGroup group(journal_);
  if (RefNode* reference = node->AsReference()) {
    // A reference without a target is nothing that a view could lay out.
    BulkEdit bulk(*this);
    bulk.SetChanged(false);
    Retarget(*reference, nullptr);
  }
  Commit(undo::KindChanged{node, node->Kind()});
  node->SetKind(kind);
  NotifyViews(node, ModelChange::NodeChanged);
  return true;
}

bool Model::ReplaceByReference(ModelNode& node, NodeKind kind, std::string_view name) {
  const bool toGroup = name.empty() ? kind == NodeKind::NamedGroupRef : IsNamedGroupName(name);
  ElementNode* first = (toGroup ? namedGroups_ : elements_).Head();
  if (!node.Parent() || (name.empty() && !first)) return false;
  if (!ReferenceFits(node, toGroup ? NodeKind::NamedGroupRef : NodeKind::ElementRef)) return false;

  const BulkEdit bulk(*this);
  const UndoGroup group(journal_);
  ElementNode* target = name.empty() ? first : FindOrCreateElement(name);
  const Place place = PlaceOf(node);
  node.Unlink();
  Commit(AnnounceRemoval(*this, {place, &node, true}));
  return InsertRelative(place.target, std::make_unique<RefNode>(target), place.mode) != nullptr;
}

void Model::DeleteReference(ModelNode* node) {
  if (!node || !node->IsReference() || IsNodeLocked(GetReadOnlyState(node))) return;
  ModelNode* parent = node->Parent();
  if (RemoveNode(node) && parent->IsOccurrence()) RemoveNode(parent);
}

void Model::DeleteDefinition(ElementNode* definition) {
  if (!definition) return;
  const BulkEdit bulk(*this);
  const UndoGroup group(journal_);
  for (const DefinitionTable* table : {&elements_, &namedGroups_}) {
    table->ForEachReference(definition, [this](RefNode* reference) { DeleteReference(reference); });
  }
  if (!IsElementReferenced(definition)) {
    RemoveNode(definition);
  } else if (!definition->IsReadOnly()) {
    // One try for each: a removal can be refused.
    for (ModelNode* child = definition->FirstChild(); child;) {
      RemoveSubtree(std::exchange(child, child->NextSibling()));
    }
  }
}

void Model::Commit(UndoRecord record) {
  journal_.Record(std::move(record));
  modified_ = true;
}

}  // namespace varnolt
