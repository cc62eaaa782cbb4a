/*
 * Works out how an element is reached from a top-level definition. An index of users, gathered in
 * one pass, is climbed depth first until a marked definition is on top of the stack. Each step of
 * that climb is then turned into the references that lead from one definition to the next. The
 * marks must be up to date before the climb, since they are what ends it.
 */
#include "model/analysis/reference_path.h"

#include <cstddef>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/model.h"

namespace varnolt {
namespace {

using DefinitionSet = std::unordered_set<const ElementNode*>;

// Appends a group's reference after the search inside the group has returned, so the path runs
// outwards: for an element used in group G, to which A refers, it holds the node in G and then the
// one in A.
PtrList<ModelNode> FindReference(const ElementNode& element, ModelNode& top,
                                 DefinitionSet& searchedGroups) {
  for (ModelNode* node : top.Subtree()) {
    ElementNode* target = node->Target();
    if (target == &element) return {node};
    // Each group is searched once: a second search would find nothing new, and a group that
    // contains itself would recurse without end.
    if (!target || !target->IsNamedGroup() || !searchedGroups.insert(target).second) continue;
    PtrList<ModelNode> path = FindReference(element, *target, searchedGroups);
    if (path.IsEmpty()) continue;
    path.Append(node);
    return path;
  }
  return {};
}

// Which definitions use which, gathered in one pass over a model.
class UsageIndex {
 public:
  explicit UsageIndex(const Model& model) : definitions_(model.Definitions()) {
    for (std::size_t rank = 0; rank < definitions_.size(); ++rank) {
      for (const ModelNode* node : definitions_[rank]->Subtree()) {
        if (const ElementNode* target = node->Target()) directUsers_[target].push_back(rank);
      }
    }
  }

  // Directly or through named groups, in table order.
  PtrList<ElementNode> UsersOf(const ElementNode& definition) const {
    // The ordered set drops repeated users and puts the rest in table order.
    std::set<std::size_t> ranks;
    Collect(definition, ranks);
    PtrList<ElementNode> users;
    for (const std::size_t rank : ranks) users.Append(definitions_[rank]);
    return users;
  }

 private:
  void Collect(const ElementNode& definition, std::set<std::size_t>& ranks) const {
    const auto users = directUsers_.find(&definition);
    if (users == directUsers_.end()) return;
    for (const std::size_t rank : users->second) {
      const ElementNode& user = *definitions_[rank];
      // A group counts as a user itself, besides leading on to its own users. A rank already
      // present is not followed again, which ends circles.
      if (ranks.insert(rank).second && user.IsNamedGroup()) Collect(user, ranks);
    }
  }

  PtrList<ElementNode> definitions_;
  std::unordered_map<const ElementNode*, std::vector<std::size_t>> directUsers_;
};

// One level of the climb. nextUser is the first user not yet tried, so coming back to a level goes
// on from there.
struct Step {
  ElementNode* definition;
  PtrList<ElementNode> users;
  std::size_t nextUser = 0;
};

// Climbs from user to user, always the first in table order, and backs out of circles that do not
// lead to the top. Empty when nothing does.
std::vector<Step> ClimbToTopLevel(ElementNode& element, const UsageIndex& usage) {
  std::vector<Step> steps = {{&element, usage.UsersOf(element)}};
  DefinitionSet visited = {&element};
  while (!steps.empty() && !steps.back().definition->Mark()) {
    Step& step = steps.back();
    if (step.nextUser == step.users.size()) {
      steps.pop_back();
    } else if (ElementNode* user = step.users[step.nextUser++]; visited.insert(user).second) {
      // The push may move the steps in memory, so `step` must not be used after it.
      steps.push_back({user, usage.UsersOf(*user)});
    }
  }
  return steps;
}

}  // namespace

PtrList<ModelNode> BuildOffendingPath(ElementNode& element, Model& model) {
  model.MarkTopLevelDefinitions();
  PtrList<ModelNode> path;
  ElementNode* reached = &element;
  for (const Step& step : ClimbToTopLevel(element, UsageIndex(model))) {
    if (step.definition == reached) continue;
    for (ModelNode* reference : FindReferencePath(*reached, *step.definition))
      path.Append(reference);
    reached = step.definition;
  }
  // When the climb found no top-level definition there were no steps, and this is the element
  // itself.
  path.Append(reached);
  return path;
}

PtrList<ModelNode> FindReferencePath(const ElementNode& element, ModelNode& node) {
  DefinitionSet searchedGroups = {node.AsDefinition()};
  for (ModelNode* top : NodeRange<ModelNode>(&node)) {
    PtrList<ModelNode> path = FindReference(element, *top, searchedGroups);
    // What comes after a definition is not part of its content, so only a content node goes on to
    // its siblings.
    if (!path.IsEmpty() || top->IsDefinition()) return path;
  }
  return {};
}

}  // namespace varnolt
