#include <memory>

#include "views/app_services.h"
#include "views/layout/view_tree.h"
#include "views/tree/insert_place.h"
#include "views/tree/view_port.h"
#include "views/view_dialogs.h"

namespace varnolt {
namespace {

ModelNode& ContentNodeOf(const ShadowNode& object) {
  return *SkipOccurrenceItem(&object)->ModelNode();
}

// A fold takes siblings, but neither a parent nor a child.
bool IsBarredByFold(InsertPlace place) {
  const bool beside = place.mode == InsertMode::Before || place.mode == InsertMode::After;
  return !beside && place.item->IsFolded();
}

bool IsInsideContracted(InsertPlace place) {
  const ElementNode* definition = place.item->ModelNode()->Definition();
  return place.mode == InsertMode::LastChild && definition && definition->HasContent();
}

// The root before which a new top-level tree appears; null for the end.
ViewNode* FollowingRoot(InsertPlace place) {
  if (!place.item->IsDefinition()) return nullptr;
  if (place.mode == InsertMode::Before) return place.item;
  return place.mode == InsertMode::After ? place.item->NextSibling() : nullptr;
}

struct Insertion {
  std::unique_ptr<ShadowNode> tree;  // over the new nodes; null when the model refused them
  NodeKind occurrenceLeftOut = NodeKind::One;
};

// Where an occurrence indicator cannot go, its content alone still may.
Insertion InsertObject(Model& model, ModelNode* target, const ShadowNode& object, InsertMode mode) {
  const ShadowNode* content = SkipOccurrenceItem(&object);
  if (content == &object) return {model.InsertSubtree(target, &object, mode)};

  // The model would take one indicator under another, which SGML has no notation for.
  const bool wouldNest = mode == InsertMode::LastChild && target->IsOccurrence();
  if (!wouldNest) {
    if (auto tree = model.InsertSubtree(target, &object, mode)) return {std::move(tree)};
  }
  return {model.InsertSubtree(target, content, mode), object.ModelNode()->Kind()};
}

// Returns the outermost new node, which the indicator may now be.
ModelNode& RestoreOccurrence(Model& model, const Insertion& insertion) {
  ModelNode& node = *insertion.tree->ModelNode();
  const ModelNode* parent = node.Parent();
  const NodeKind kind = insertion.occurrenceLeftOut;
  if (kind != NodeKind::One && CheckOccurrenceRule(&node, kind).allowed) {
    model.SetOccurrence(&node, kind);
  }
  return node.Parent() == parent ? node : *node.Parent();
}

// Opens and closes the item's tree until it shows as much as `pattern` does.
void MatchExpansion(ViewPort& view, ViewNode& item, const ShadowNode& pattern) {
  if (pattern.FirstChild()) {
    ExpandViewNode(view, item);
  } else if (item.IsNamed()) {
    DeleteViewChildren(view, item);
  }
  const ShadowNode* twin = pattern.FirstChild();
  for (ViewNode* child : item.Children()) {
    if (!twin || twin->ModelNode() != child->ModelNode()) break;
    MatchExpansion(view, *child, *twin);
    twin = twin->NextSibling();
  }
}

// Has the user name a new element or named group. Cancelling takes the insertion back.
bool NameIfUnnamed(ViewPort& view, ModelNode& outermost, ModelNode& content) {
  ElementNode* unnamed = content.Definition();
  if (!unnamed || !WithoutGroupPrefix(unnamed->Name()).empty()) return true;

  Model& model = view.Model();
  if (content.IsDefinition()) {
    if (TheViewDialogs().EditElement(view, *unnamed)) return true;
    model.RemoveNode(unnamed);
    return false;
  }
  const bool chosen = TheViewDialogs().ChooseElement(view, outermost);
  if (!chosen) model.RemoveSubtree(&outermost);
  if (!chosen || content.Target() != unnamed) model.RemoveNode(unnamed);
  return chosen;
}

}  // namespace

RuleResult ViewPort::CanInsertAt(ViewNode* target, const ShadowNode* object, InsertMode mode,
                                 bool moving) {
  if (!target || !object) return RuleResult::Refuse();
  const ModelNode& content = ContentNodeOf(*object);
  const InsertPlace aim = AimedPlace(*target, content, mode);
  if (IsBarredByFold(aim) || !ReadOnlyStateAllows(ItemReadOnlyState(aim.item), aim.mode)) {
    return RuleResult::Refuse();
  }
  const InsertPlace place = PlaceAmongContent(aim, content);
  if (IsInsideContracted(place)) return RuleResult::Refuse(StringId::InsertIntoContracted);
  return CheckInsertRule(place.item->ModelNode(), &content, place.mode, moving, Model());
}

bool ViewPort::InsertOrMoveAt(ViewNode* target, const ShadowNode* object, InsertMode mode) {
  if (!target || !object) return false;
  // The object may be a view's item, which the insertion could delete.
  const std::unique_ptr<ShadowNode> source = BuildShadowTree(object);
  const InsertPlace aim = AimedPlace(*target, ContentNodeOf(*source), mode);
  if (IsBarredByFold(aim)) return false;
  const InsertPlace place = PlaceAmongContent(aim, ContentNodeOf(*source));

  const ItemRef anchor = place.item;
  RootViewNodes().SetCursor(FollowingRoot(place));
  const Insertion insertion = InsertObject(Model(), anchor->ModelNode(), *source, place.mode);
  RootViewNodes().SetCursor(nullptr);
  TheApp().ShowRedefinitionNotice(Model().RedefinitionLevel(), !insertion.tree);
  if (!insertion.tree) return false;

  RevealInserted(anchor, *insertion.tree, place.mode);
  ModelNode& outermost = RestoreOccurrence(Model(), insertion);
  return NameIfUnnamed(*this, outermost, ContentNodeOf(*insertion.tree));
}

void ViewPort::RevealInserted(const ItemRef& target, const ShadowNode& inserted, InsertMode mode) {
  if (target && mode == InsertMode::LastChild) ExpandViewNode(*this, *target);
  if (ViewNode* item = FindNearestItem(inserted.ModelNode(), target.Get())) {
    SelectNode(item);
    MatchExpansion(*this, *item, inserted);
  }
  Relayout(false);
}

}  // namespace varnolt
