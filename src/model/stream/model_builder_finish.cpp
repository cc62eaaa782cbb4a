// What happens to the model at the end of the stream. All of it is harmless to repeat.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "model/model.h"
#include "model/stream/model_builder.h"

namespace varnolt {
namespace {

// Finds the named groups whose content, followed through other named groups, never ends or is
// too deep.
class GroupDepths {
 public:
  bool IsBottomless(const ElementNode& group) {
    return OfGroup(group, kMaxContentDepth) > kMaxContentDepth;
  }

 private:
  static constexpr int kTooDeep = kMaxContentDepth + 1;

  int OfGroup(const ElementNode& group, int room) {
    // A group counts as too deep while it is being measured, which is how it finds itself.
    if (const auto [known, isNew] = depths_.try_emplace(&group, kTooDeep); !isNew) {
      return known->second;
    }
    const int depth = OfChildren(group, room);
    return depths_[&group] = depth;
  }

  int OfChildren(const ModelNode& parent, int room) {
    int deepest = 0;
    for (const ModelNode* child : parent.Children()) {
      if (room == 0) return kTooDeep;
      const int below = child->Kind() == NodeKind::NamedGroupRef
                            ? OfGroup(*child->Target(), room - 1)
                            : OfChildren(*child, room - 1);
      deepest = std::max(deepest, std::min(below + 1, kTooDeep));
    }
    return deepest;
  }

  std::unordered_map<const ElementNode*, int> depths_;
};

// Returns whether there were any.
bool EmptyBottomlessGroups(Model& model) {
  GroupDepths depths;
  bool found = false;
  for (ElementNode* group : model.NamedGroupTable()) {
    if (!depths.IsBottomless(*group)) continue;
    while (group->HasContent()) group->DropFirstChild();
    found = true;
  }
  return found;
}

void MarkGroupsUsedIn(const ModelNode& tree) {
  for (const ModelNode* node : tree.Subtree()) {
    if (node->Kind() == NodeKind::NamedGroupRef) node->Target()->SetMark(true);
  }
}

void MarkUsedGroups(Model& model) {
  model.NamedGroupTable().ClearMarks();
  for (const DefinitionTable* table : {&model.Elements(), &model.NamedGroupTable()}) {
    for (const ElementNode* definition : *table) MarkGroupsUsedIn(*definition);
  }
}

void DeleteEmptyUnmarked(DefinitionTable& groups) {
  for (ElementNode* next = groups.Head(); next;) {
    ElementNode* group = std::exchange(next, next->NextDefinition());
    if (!group->HasContent() && !group->Mark()) groups.Remove(group);
  }
}

}  // namespace

bool ModelBuilder::FinishModel() {
  if (options_.result && !InDeclaration()) {
    if (auto subtree = content_.Pop()) *options_.result = std::move(subtree);
  }
  const bool complete = !InDeclaration() && !headerBlock_.IsActive() && !skippedInsertion_;
  const bool tidy = Close();
  headerBlock_.End();
  skippedInsertion_ = nullptr;
  const bool finite = !EmptyBottomlessGroups(model_);

  MarkUsedGroups(model_);
  if (options_.result && *options_.result) MarkGroupsUsedIn(**options_.result);
  if (!options_.keepEmptyNamedGroups) DeleteEmptyUnmarked(model_.NamedGroupTable());
  FoldSubstitutionsIntoGroups();

  const ElementNode* first = model_.Elements().Head();
  if (first && !model_.RootElement()) model_.SetRoot(first->Name());
  return complete && tidy && finite;
}

// A named group is a parameter entity in a DTD; the model keeps only the group.
void ModelBuilder::FoldSubstitutionsIntoGroups() {
  for (ElementNode* group : model_.NamedGroupTable()) {
    while (Entity* entity = model_.FindEntity(WithoutGroupPrefix(group->Name()), true)) {
      SetReadOnlyMark(entity->IsReadOnly(), /*nested=*/false, group);
      titles_.Give(*group, entity->Title());
      group->SetDescription(entity->Description());
      model_.RemoveEntity(*entity);
    }
  }
}

}  // namespace varnolt
