// Finding, placing and marking a model's definitions.

#include <vector>

#include "model/model.h"

namespace varnolt {
namespace {

// Gives `mark` to every definition that `start` leads to and that lacks it, stopping at those
// that have it and at `barrier`.
void SpreadMark(const ElementNode& start, bool mark, const ElementNode* barrier) {
  // A worklist takes the place of recursion. A target is queued only when its mark changes, so
  // each is queued at most once and definitions that refer to each other still come to an end.
  std::vector<const ElementNode*> pending = {&start};
  while (!pending.empty()) {
    const ElementNode* definition = pending.back();
    pending.pop_back();
    for (const ModelNode* node : definition->Subtree()) {
      ElementNode* target = node->Target();
      if (!target || target == barrier || target->Mark() == mark) continue;
      target->SetMark(mark);
      pending.push_back(target);
    }
  }
}

}  // namespace

PtrList<ElementNode> Model::Definitions() const {
  PtrList<ElementNode> definitions;
  for (ElementNode* element : elements_) definitions.Append(element);
  for (ElementNode* group : namedGroups_) definitions.Append(group);
  return definitions;
}

ElementNode* Model::FindDefinition(std::string_view name) const {
  // The form of the name alone picks the table, so a named group is never found under an element's
  // name.
  return (IsNamedGroupName(name) ? namedGroups_ : elements_).FindByName(name, caseSensitive_);
}

bool Model::IsElementReferenced(const ElementNode* definition) const {
  return elements_.FindFirstReference(definition) || namedGroups_.FindFirstReference(definition);
}

ReferenceCount Model::CountReferences(const ElementNode* definition) const {
  const ReferenceCount inElements = elements_.CountReferences(definition);
  const ReferenceCount inGroups = namedGroups_.CountReferences(definition);
  return {inElements.total + inGroups.total, inElements.readOnly + inGroups.readOnly};
}

bool Model::SetRoot(std::string_view name) {
  // Looks among the elements only, so a named group cannot become the root.
  ElementNode* element = elements_.FindByName(name, caseSensitive_);
  if (!element) return false;
  root_ = element;
  elements_.AddFirst(root_);
  modified_ = true;
  return true;
}

ElementNode* Model::FindOrCreateElement(std::string_view name) {
  if (ElementNode* found = FindDefinition(name)) {
    DefinitionTable& table = TableOf(*found);
    // Taken out before PositionFor is asked, since that expects a definition outside its table and
    // could otherwise answer with this very one. `moved` keeps it alive meanwhile.
    std::unique_ptr<ElementNode> moved = table.Remove(found);
    return table.PutBack(std::move(moved), PositionFor(*found));
  }
  auto created = std::make_unique<ElementNode>(name, DefinitionKindOf(name));
  if (!created->IsNamedGroup()) created->SetOmitTags(DefaultOmissions());
  DefinitionTable& table = TableOf(*created);
  // Found before the insertion, so that the journal records the same predecessor that the table
  // was given.
  ElementNode* position = PositionFor(*created);
  ElementNode* definition = table.Insert(std::move(created), position);
  journal_.Record(undo::DefinitionAdded{definition, position});
  modified_ = true;
  return definition;
}

std::unique_ptr<RefNode> Model::MakeReference(std::string_view name) {
  ElementNode* definition = FindDefinition(name);
  modified_ = true;
  return std::make_unique<RefNode>(definition ? definition : FindOrCreateElement(name));
}

void Model::MarkTopLevelDefinitions() {
  elements_.AddFirst(root_);
  // Everything starts as top-level, and then each definition still marked takes the mark from all
  // it leads to. If A uses B and B uses C, only A keeps it. If X and Y use each other and nothing
  // else uses them, the one listed first keeps it.
  elements_.SetMarks(true);
  namedGroups_.SetMarks(true);
  for (ElementNode* definition : Definitions()) {
    if (!definition->Mark()) continue;
    // The root is the barrier, so it stays marked even where other definitions refer to it.
    SpreadMark(*definition, false, root_);
    definition->SetMark(true);  // even if it leads back to itself
  }
}

void MarkOutputDefinitions(Model& model, bool all) {
  ElementNode* root = model.RootElement();
  // Without a root there is nothing to start from, so all definitions are marked.
  const bool everything = all || !root;
  model.Elements().SetMarks(everything);
  model.NamedGroupTable().SetMarks(everything);
  if (everything) return;
  // Marked before the spreading, so that a reference back to the root stops there.
  root->SetMark(true);
  SpreadMark(*root, true, nullptr);
}

DefinitionTable& Model::TableOf(const ElementNode& definition) {
  return definition.IsNamedGroup() ? namedGroups_ : elements_;
}

// The definition behind which one that is not in its table belongs; null for the head.
ElementNode* Model::PositionFor(const ElementNode& definition) const {
  if (definition.IsNamedGroup()) {
    ElementNode* end = namedGroups_.EndOfFilledRun();
    return end && end->HasContent() ? end : nullptr;
  }
  if (&definition == root_ || elements_.IsEmpty()) return nullptr;
  // Null would put the definition ahead of the root, so with a root it goes behind the filled run
  // even if the root is still empty. Without a root, an empty head gives way to the new
  // definition.
  return root_ || elements_.Head()->HasContent() ? elements_.EndOfFilledRun() : nullptr;
}

// The definition keeps its link to its attribute list, which is how it finds its way back in.
undo::DefinitionRemoved Model::TakeDefinition(ElementNode& definition, ElementNode* previous) {
  // `removed` now owns the definition, which keeps the reference valid below. The table has
  // already let it go when Head() is asked for a new root.
  undo::DefinitionRemoved removed{TableOf(definition).Remove(&definition), previous,
                                  &definition == root_};
  definition.LeaveAttLists();
  // Choosing the root is not recorded, so undo can take it away. The next element stands in.
  if (removed.wasRoot) root_ = elements_.Head();
  // The definition may be destroyed with its undo record, so no pointer to it may stay behind.
  if (&definition == validationResumePoint_) validationResumePoint_ = nullptr;
  NotifyViews(&definition, ModelChange::NodeRemoved);
  return removed;
}

undo::DefinitionAdded Model::RestoreDefinition(undo::DefinitionRemoved removed) {
  // Bound before the move below, which leaves `removed.definition` null.
  ElementNode& definition = *removed.definition;
  TableOf(definition).PutBack(std::move(removed.definition), removed.previous);
  if (removed.wasRoot) root_ = &definition;
  // Putting a definition back behind null may place it ahead of the root, so the root is brought
  // to the front again.
  elements_.AddFirst(root_);
  // The list may have left the model since the removal, so the definition joins it again only if
  // the model still holds it.
  if (AttList* list = definition.AttList(); ElementAttLists().Contains(list)) {
    list->AddObject(definition);
  } else {
    definition.SetAttList(nullptr);
  }
  NotifyViews(&definition, ModelChange::NodeChanged);
  // The opposite record, from which the restoring can itself be undone.
  return {&definition, removed.previous};
}

}  // namespace varnolt
