/*
 * Carries out a tree view's edit commands. Most of them begin with a helper that finds the
 * selected item or reports why there is none, then check the read-only state, and only after that
 * change the model inside an undo group. The selection may be an occurrence indicator or its
 * content, so the commands first step to the one they need and then pass its model node on. Checks
 * that can refuse or ask the user come before the change, so a refusal leaves the model alone.
 */
#include "views/tree/edit_commands.h"

#include <utility>
#include <vector>

#include "model/edit/bulk_edit.h"
#include "model/foundation/format.h"
#include "platform/gui/application.h"
#include "views/app_services.h"
#include "views/layout/view_tree.h"
#include "views/tree/insert_place.h"
#include "views/tree/view_port.h"
#include "views/view_dialogs.h"

namespace varnolt {
namespace {

void Refuse(StringId reason) {
  platform::Beep();
  TheApp().SetStatus(reason, true);
}

// Tells the user when it is.
bool ReportIfLocked(const ViewNode& item) {
  const bool locked = IsNodeLocked(ItemReadOnlyState(&item));
  if (locked) TheApp().SetStatus(StringId::ReadOnlyNode, true);
  return locked;
}

// Read-only copies are counted apart. With 5 copies of which 2 are read-only, the plural text gets
// 3 and 2; with 1 copy and none read-only, the singular text gets just 1.
String DeleteMessage(ReferenceCount copies) {
  const int regular = copies.total - copies.readOnly;
  if (copies.readOnly == 0) {
    return Format(regular == 1 ? StringId::DeleteOneCopy : StringId::DeleteCopies, regular);
  }
  return Format(regular == 1 ? StringId::DeleteOneRegularCopy : StringId::DeleteRegularCopies,
                regular, copies.readOnly);
}

DeleteQuestion QuestionAbout(const ElementNode& definition, ReferenceCount copies) {
  const StringId kind =
      definition.IsNamedGroup() ? StringId::NamedGroupKind : StringId::ElementKind;
  return {DeleteMessage(copies), ResourceText(kind), WithoutGroupPrefix(definition.Name()),
          definition.Title()};
}

// Gathers the items before anything is edited, because filling and expanding elements changes the
// trees walked here.
std::vector<ItemRef> ElementItems(const NodeList& roots) {
  std::vector<ItemRef> items;
  for (ViewNode* root : roots) {
    for (ViewNode* item : root->Subtree()) {
      if (item->Category() == NodeCategory::Element) items.emplace_back(item);
    }
  }
  return items;
}

}  // namespace

EditCommands::EditCommands(ViewPort& view) : view_(view), model_(view.Model()) {}

// No selection gives null in silence; the mark of a folded run gives null with a beep, as it
// stands for several items.
ViewNode* EditCommands::UnfoldedSelection() const {
  ViewNode* item = view_.SelectedNode();
  if (!item || !item->IsEllipsis()) return item;
  platform::Beep();
  return nullptr;
}

// A missing selection gets a status message without a beep, a folded run a beep without a message.
ViewNode* EditCommands::RequiredSelection() const {
  if (!view_.SelectedNode()) TheApp().SetStatus(StringId::SelectAnObject, true);
  return UnfoldedSelection();
}

void EditCommands::Cut() {
  const ItemRef item = OccurrenceItemOf(RequiredSelection());  // copying lets events through
  if (!item) return;
  if (ReportIfLocked(*item)) {
    platform::Beep();
    return;
  }
  // The item is tested again because events handled during the copy may have removed it. A failed
  // copy removes nothing, so a cut cannot lose the subtree.
  if (!CopyToClipboard(*item) || !item || item->IsDefinition()) return;
  const UndoGroup group(model_.Journal());
  model_.RemoveSubtree(item->ModelNode());
}

void EditCommands::Copy() {
  if (const ViewNode* item = OccurrenceItemOf(RequiredSelection())) CopyToClipboard(*item);
}

// The clipboard model is freed whether or not the copy worked. The temporary shadow tree lives
// until the end of the copying statement.
bool EditCommands::CopyToClipboard(const ViewNode& item) {
  const CopyResult result = TheApp().CopySubtree(*BuildShadowTree(&item));
  TheApp().FreeClipboardModel();
  if (result.copied) {
    TheApp().SetStatus(StringId::CopiedToClipboard, false);
  } else {
    Refuse(result.error);
  }
  return result.copied;
}

// The orientation decides what a direction means, so the mode is worked out first. A locked
// selection is refused before the clipboard is read. A missing tree and a broken rule end in the
// same refusal, with None standing in where no reason is given.
void EditCommands::Paste(Direction direction) {
  const InsertMode mode = ModeForDirection(view_.Orientation(), direction);
  if (!SelectionTakes(mode)) return;
  const PastedSubtree pasted = TheApp().PasteSubtree(model_.IsCaseSensitive());
  const RuleResult result =
      pasted.tree ? InsertAtSelection(*pasted.tree, mode) : RuleResult::Refuse(pasted.error);
  TheApp().FreeClipboardModel();
  if (!result.allowed) Refuse(result.reason.value_or(StringId::None));
}

void EditCommands::Insert(Direction direction) {
  const InsertMode mode = ModeForDirection(view_.Orientation(), direction);
  if (!SelectionTakes(mode)) return;
  const std::unique_ptr<ShadowNode> object = TheApp().NewShelfItem();
  // Without an object the command ends quietly. A refused insertion only beeps here; its reason is
  // not shown, unlike in a paste.
  if (object && !InsertAtSelection(*object, mode).allowed) platform::Beep();
}

bool EditCommands::SelectionTakes(InsertMode mode) const {
  const ViewNode* item = view_.SelectedNode();
  if (item && ReadOnlyStateAllows(ItemReadOnlyState(item), mode)) return true;
  Refuse(item ? StringId::ReadOnlyNode : StringId::None);
  return false;
}

// The rules are asked before the undo group opens. The insertion can still fail after that, which
// the caller sees as a refusal too.
RuleResult EditCommands::InsertAtSelection(const ShadowNode& object, InsertMode mode) {
  const RuleResult rule = view_.CanInsertAt(view_.SelectedNode(), &object, mode, false);
  if (!rule.allowed) return rule;
  const UndoGroup group(model_.Journal());
  return view_.InsertOrMoveAt(view_.SelectedNode(), &object, mode) ? rule : RuleResult::Refuse();
}

void EditCommands::Choose() {
  const ViewNode* item = RequiredSelection();
  if (!item || ReportIfLocked(*item)) return;
  ModelNode& node = *item->ModelNode();
  if (node.IsDefinition()) {
    platform::Beep();
  } else {
    const UndoGroup group(model_.Journal());
    TheViewDialogs().ChooseForSelection(node, view_);
  }
}

void EditCommands::EditElement() {
  // Skipping the indicator lets the command work on the content's definition when the indicator is
  // what is selected.
  const ViewNode* item = SkipOccurrenceItem(RequiredSelection());
  if (!item) return;
  ElementNode* definition = item->ModelNode()->Definition();
  if (!definition) {
    platform::Beep();
  } else {
    const UndoGroup group(model_.Journal());
    TheViewDialogs().EditElement(view_, *definition);
  }
}

// Here `outer` is the node of the occurrence indicator, if there is one, and `inner` that of its
// content. A connector goes as a subtree, indicator included. Selected content goes alone and its
// indicator stays. A selected indicator goes together with its content.
void EditCommands::Remove() {
  const ViewNode* item = UnfoldedSelection();
  if (!item || ReportIfLocked(*item)) return;
  ModelNode* outer = OccurrenceItemOf(item)->ModelNode();
  ModelNode* inner = SkipOccurrenceItem(item)->ModelNode();

  const UndoGroup group(model_.Journal());
  const BulkEdit bulk(model_);
  if (inner->Category() == NodeCategory::Connector) {
    model_.RemoveSubtree(outer);
  } else if (inner == item->ModelNode()) {
    model_.RemoveNode(inner);
  } else {
    // Under a connector the indicator goes first and then the content; under any other parent the
    // swap reverses that. The second removal is tried only if the first one succeeded.
    if (outer->Parent()->Category() != NodeCategory::Connector) std::swap(outer, inner);
    if (model_.RemoveNode(outer)) model_.RemoveNode(inner);
  }
}

void EditCommands::Delete() {
  const ViewNode* item = UnfoldedSelection();
  if (!item || ReportIfLocked(*item)) return;
  ModelNode& node = *SkipOccurrenceItem(item)->ModelNode();
  // A node with a definition takes this path even if only one copy is selected, so the definition
  // goes and not just that copy.
  if (ElementNode* definition = node.Definition()) {
    DeleteDefinition(*definition);
    return;
  }
  const UndoGroup group(model_.Journal());
  const BulkEdit bulk(model_);
  // An indicator around the node goes too, or it would be left without the content it applied to.
  if (node.Parent()->IsOccurrence()) model_.RemoveNode(node.Parent());
  model_.RemoveNode(&node);
}

void EditCommands::DeleteDefinition(ElementNode& definition) {
  const ReferenceCount copies = model_.CountReferences(&definition);
  // Without copies there is nothing to warn about, so the question is skipped.
  if (copies.total > 0 && !TheViewDialogs().ConfirmDelete(QuestionAbout(definition, copies)))
    return;
  model_.DeleteDefinition(&definition);
}

// Works in two passes. The first goes through the elements shown in the trees, so that those it
// fills can be expanded; the second reaches the definitions that do not show. What the first pass
// filled now has content and is skipped by the second.
void EditCommands::PopulateUndefined() {
  const std::optional<NodeKind> terminal = TheViewDialogs().ChooseTerminal();
  if (!terminal) return;

  const UndoGroup group(model_.Journal());
  const BulkEdit bulk(model_);
  for (const ItemRef& item : ElementItems(view_.RootViewNodes())) {
    // The item is tested before and after, as each insertion may remove items from the tree. If an
    // element shows twice, the first item fills and expands it, and the second finds content and
    // stays as it is.
    if (item && Populate(item->ModelNode()->Definition(), *terminal) && item) {
      ExpandViewNode(view_, *item);
    }
  }
  for (ElementNode* definition : model_.Definitions()) Populate(definition, *terminal);
}

// True only when a terminal was really inserted. Null, named groups and definitions with content
// are left alone.
bool EditCommands::Populate(ElementNode* definition, NodeKind terminal) {
  if (!definition || definition->IsNamedGroup() || definition->HasContent()) return false;
  return model_.InsertRelative(definition, Model::NewTerminal(terminal), InsertMode::LastChild);
}

}  // namespace varnolt
