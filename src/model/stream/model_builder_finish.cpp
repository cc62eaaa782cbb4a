// What happens to the model at the end of the stream. All of it is harmless to repeat.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "model/model.h"
#include "model/stream/model_builder.h"
#include "model/tree/grammar.h"

namespace varnolt {
namespace {

void DropContent(ElementNode& definition) {
  while (definition.HasContent()) definition.DropFirstChild();
}

// Finds the named groups whose content, spelled out through other named groups, never ends, or is
// deeper or larger than a stream could carry it.
class GroupExtents {
 public:
  bool IsBoundless(const ElementNode& group) { return !OfGroup(group, kMaxContentDepth); }

 private:
  struct Extent {
    int depth = 0;
    std::size_t nodes = 0;
  };

  std::optional<Extent> OfGroup(const ElementNode& group, int room) {
    // A group counts as boundless while it is being measured, which is how it finds itself.
    if (const auto [known, isNew] = extents_.try_emplace(&group); !isNew) return known->second;
    const std::optional<Extent> extent = OfChildren(group, room);
    return extents_[&group] = extent;
  }

  std::optional<Extent> OfChildren(const ModelNode& parent, int room) {
    Extent total;
    for (const ModelNode* child : parent.Children()) {
      if (room == 0) return std::nullopt;
      const auto below = child->Kind() == NodeKind::NamedGroupRef
                             ? OfGroup(*child->Target(), room - 1)
                             : OfChildren(*child, room - 1);
      if (!below) return std::nullopt;
      total.depth = std::max(total.depth, below->depth + 1);
      total.nodes += below->nodes + 1;
      if (total.depth > room || total.nodes > kMaxWordValue) return std::nullopt;
    }
    return total;
  }

  std::unordered_map<const ElementNode*, std::optional<Extent>> extents_;
};

// Returns whether there were any.
bool EmptyBoundlessGroups(Model& model) {
  GroupExtents extents;
  bool found = false;
  for (ElementNode* group : model.NamedGroupTable()) {
    if (!extents.IsBoundless(*group)) continue;
    DropContent(*group);
    found = true;
  }
  return found;
}

// Returns whether there were any.
bool EmptyUngrammatical(const Model& model) {
  bool found = false;
  for (ElementNode* definition : model.Definitions()) {
    if (TreeConforms(*definition)) continue;
    DropContent(*definition);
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
  const bool finite = !EmptyBoundlessGroups(model_);
  const bool grammatical = !EmptyUngrammatical(model_);

  MarkUsedGroups(model_);
  if (options_.result && *options_.result) MarkGroupsUsedIn(**options_.result);
  if (!options_.keepEmptyNamedGroups) DeleteEmptyUnmarked(model_.NamedGroupTable());
  FoldSubstitutionsIntoGroups();

  const ElementNode* first = model_.Elements().Head();
  if (first && !model_.RootElement()) model_.SetRoot(first->Name());
  return complete && tidy && finite && grammatical;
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
