// Copying subtrees and definitions into a model.

#include <algorithm>
#include <vector>

#include "model/edit/bulk_edit.h"
#include "model/edit/unique_title.h"
#include "model/model.h"

namespace varnolt {
namespace {

// Inserts a copy of each node of an item tree, and points the items at the copies.
class SubtreePaster {
 public:
  explicit SubtreePaster(Model& model) : model_(model) {}

  RedefinitionNotice Notice() const { return notice_; }

  // Works down the item tree. The item's model node is the source on entry and the copy
  // afterwards, and PasteChildren relies on that to find its target. On false, copies made so far
  // are still in the model, so the caller must call RollBack.
  bool Paste(ShadowNode& item, Place place) {
    const ModelNode* source = item.ModelNode();
    if (!source) return false;
    // Beside a definition is the top level, where only definitions stand. LastChild of a
    // definition is a place in its content.
    const bool besideDefinitions =
        place.target->IsDefinition() && place.mode != InsertMode::LastChild;
    const Copy copy = besideDefinitions ? CopyAsDefinition(*source) : CopyAsContent(item, place);
    if (!copy.node) return false;
    item.SetModelNode(copy.node);
    item.SetKind(copy.node->Kind());
    return !copy.takesChildren || PasteChildren(item);
  }

  void RollBack() {
    // Goes from the newest to the oldest, so that content is removed before the node or definition
    // it hangs from.
    for (; !created_.empty(); created_.pop_back()) model_.RemoveNode(created_.back());
  }

 private:
  struct Copy {
    ModelNode* node = nullptr;
    bool takesChildren = false;  // the item's children become the content of the node or its target
  };

  bool PasteChildren(const ShadowNode& item) {
    // The first child opens the content and each later one goes after the copy before it, which
    // keeps the source's order.
    Place place{item.ModelNode(), InsertMode::LastChild};
    for (ShadowNode* child : item.Children()) {
      if (!Paste(*child, place)) return false;
      place = {child->ModelNode(), InsertMode::After};
    }
    return true;
  }

  Copy CopyAsDefinition(const ModelNode& source) {
    if (!source.Definition()) return {};
    // Null if the name is already defined here, which makes the whole paste fail and raises
    // DefinitionRefused.
    ElementNode* definition = Keep(model_.CopyDefinition(source.Definition()));
    if (definition) {
      model_.NotifyViews(definition, ModelChange::NodeInserted);
    } else {
      Raise(RedefinitionNotice::DefinitionRefused);
    }
    return {definition, true};
  }

  Copy CopyAsContent(ShadowNode& item, Place place) {
    const ElementNode* source = item.ModelNode()->Definition();
    if (!source) return {Insert(item.ModelNode()->Clone(), place), true};

    ElementNode* definition = model_.FindDefinition(source->Name());
    if (!definition) definition = Keep(model_.CopyDefinition(source));
    // If the definition is the source's own, the paste is within one model and the content is
    // already in place.
    const bool bringsContent = item.FirstChild() && definition != source;
    // A definition that has content keeps it. Pasting "para" with two children fills an empty
    // "para", but beside a filled one the children are dropped from the items and only the
    // reference is inserted.
    const bool fills = bringsContent && !definition->HasContent();
    if (bringsContent && !fills) {
      Raise(RedefinitionNotice::ContentDropped);
      while (item.FirstChild()) item.DropFirstChild();
    }
    return {Insert(std::make_unique<RefNode>(definition), place), fills};
  }

  ModelNode* Insert(std::unique_ptr<ModelNode> node, Place place) {
    return Keep(model_.InsertRelative(place.target, std::move(node), place.mode));
  }

  template <typename Node>
  Node* Keep(Node* node) {
    // A failed insertion gives null and is not listed, so RollBack meets only nodes that were
    // made.
    if (node) created_.push_back(node);
    return node;
  }

  // The enumerators' order ranks the notices, so a lesser one raised later does not hide a greater
  // one.
  void Raise(RedefinitionNotice notice) { notice_ = std::max(notice_, notice); }

  Model& model_;
  std::vector<ModelNode*> created_;
  RedefinitionNotice notice_ = RedefinitionNotice::None;
};

// A copy of another model's subtree whose references point into `model`.
std::unique_ptr<ModelNode> CopyContent(Model& model, const ModelNode& node) {
  // Stops at references and does not copy what they lead to, so definitions that refer to each
  // other cause no endless descent.
  if (const ElementNode* target = node.Target()) return model.MakeReference(target->Name());
  std::unique_ptr<ModelNode> copy = node.Clone();
  ModelNode* last = nullptr;
  for (const ModelNode* child : node.Children()) {
    last = last ? last->Adopt(CopyContent(model, *child), InsertMode::After)
                : copy->Adopt(CopyContent(model, *child));
  }
  return copy;
}

}  // namespace

std::unique_ptr<ShadowNode> Model::InsertSubtree(ModelNode* target, const ShadowNode* source,
                                                 InsertMode mode) {
  redefinitionNotice_ = RedefinitionNotice::None;
  if (!target || !source) return nullptr;
  if (mode == InsertMode::Above &&
      (target->IsDefinition() || SkipOccurrenceItem(source)->FirstChild())) {
    return nullptr;
  }
  // Copied first: the source may be a view's own items, which change as the view is told.
  std::unique_ptr<ShadowNode> items = BuildShadowTree(source);
  const BulkEdit bulk(*this);
  // Declared after `bulk` and so destroyed before it: the undo group closes first, and then the
  // views lay out.
  const UndoGroup group(journal_);
  SubtreePaster paster(*this);
  if (!paster.Paste(*items, {target, mode})) {
    paster.RollBack();
    items.reset();
  }
  redefinitionNotice_ = paster.Notice();
  modified_ = true;
  return items;
}

void Model::CopyDefinitionsFrom(const Model& other) {
  BulkEdit bulk(*this);
  const UndoGroup group(journal_);
  const PtrList<ElementNode> sources = other.Definitions();
  bool changed = false;
  // All definitions are made before any content. Otherwise MakeReference would create a missing
  // one bare, and CopyDefinition would then refuse to copy its title and attributes because the
  // name was taken.
  for (const ElementNode* source : sources) {
    if (ElementNode* copy = CopyDefinition(source)) {
      NotifyViews(copy, ModelChange::NodeInserted);
      changed = true;
    }
  }
  for (const ElementNode* source : sources) {
    ElementNode* definition = FindDefinition(source->Name());
    // Tested once per definition, before its content is copied, so one that was already filled is
    // left alone.
    if (definition->HasContent()) continue;
    for (const ModelNode* content : source->Children()) {
      ModelNode* copy = definition->Adopt(CopyContent(*this, *content));
      Commit(AnnounceInsertion(*this, {{definition, InsertMode::LastChild}, copy, true}));
      changed = true;
    }
  }
  if (!changed) RecordCheckpoint();
  // If nothing was copied, this keeps BulkEdit from telling the views of a change.
  bulk.SetChanged(changed);
}

ElementNode* Model::CopyDefinition(const ElementNode* definition) {
  if (!definition || FindDefinition(definition->Name())) return nullptr;
  String title = definition->Title().IsEmpty() ? definition->Name() : definition->Title();
  // Tries titles until one is free in the table for this kind of definition. The counter is
  // carried from round to round, so each try goes on from the last number.
  for (std::uint32_t counter = 0; TableOf(*definition).FindByTitle(title, false);) {
    counter = ReplaceTrailingNumber(title, counter, kTitleNumberWidth);
  }
  // The name was found free above, so this creates a definition and does not move an existing one.
  ElementNode* copy = FindOrCreateElement(definition->Name());
  copy->SetTitle(std::move(title));
  copy->SetDescription(definition->Description());
  copy->SetOmitTags(definition->OmitTagFlags());
  if (const AttList* source = definition->AttList()) {
    AttList* list = CopyAttListInto(*source);
    // The link is kept on both sides, the list knowing its objects and the definition its list, so
    // both must be set.
    list->AddObject(*copy);
    copy->SetAttList(list);
  }
  return copy;
}

}  // namespace varnolt
