/*
 * Makes random edits to a model and describes each in words, so that a failing run can be
 * followed. Edit draws a node and an action, and hands the node to the action as its target; what
 * else the action needs it draws itself through the Any helpers. EditUndoOrRedo sometimes goes
 * back and forth in the journal instead. Each choice comes from Below or OneOf.
 */
#include "support/model/random_editor.h"

#include <array>
#include <vector>

#include "model/edit/edit_rules.h"
#include "support/model/model_notation.h"

namespace varnolt {
namespace {

using enum NodeKind;

// A small range, so that edits come upon the same names again and again.
constexpr std::size_t kNewNames = 12;
constexpr std::size_t kEditsPerUndo = 10;
// Larger subtrees are not copied, so that a model cannot double with every paste.
constexpr std::size_t kMaxCopiedNodes = 12;

// Collects the pointers first, as OneOf needs a list to draw from and a caller may change the tree
// afterwards.
std::vector<ModelNode*> NodesOf(ModelNode& top) {
  std::vector<ModelNode*> nodes;
  for (ModelNode* node : top.Subtree()) nodes.push_back(node);
  return nodes;
}

}  // namespace

std::string RandomEditor::Edit() {
  struct Action {
    const char* name;
    void (RandomEditor::*run)(ModelNode*);
  };
  // An entry that is listed twice has twice the chance: inserting gets two of the nine places.
  static constexpr auto kActions = std::to_array<Action>({
      {"insert at", &RandomEditor::Insert},
      {"insert at", &RandomEditor::Insert},
      {"paste at", &RandomEditor::Paste},
      {"paste from elsewhere at", &RandomEditor::PasteForeign},
      {"move to", &RandomEditor::Move},
      {"set the occurrence of", &RandomEditor::SetOccurrence},
      {"remove", &RandomEditor::Remove},
      {"change the kind of", &RandomEditor::ChangeKind},
      {"rename, retitle or retarget", &RandomEditor::ChangeNames},
  });
  // Open until the function returns, so that everything an action does, such as the insertion and
  // the removal in Move, falls into one group.
  const UndoGroup group(model_.Journal());
  ModelNode* node = AnyNode();
  const Action action = OneOf(kActions);
  // Put together before the action runs, as that may change or remove the node.
  std::string description = std::string(action.name) + " \"" + ToNotation(*node) + "\" in " +
                            node->Top()->AsDefinition()->Name().Str();
  (this->*action.run)(node);
  return description;
}

std::string RandomEditor::EditUndoOrRedo() {
  if (Below(kEditsPerUndo) != 0) return Edit();
  const std::size_t undos = 1 + Below(3);
  // At most as many redos as undos: after two undos there are none, one or two, so the journal
  // does not move past where it stood.
  const std::size_t redos = Below(undos + 1);
  for (std::size_t step = 0; step < undos; ++step) model_.Journal().Undo();
  for (std::size_t step = 0; step < redos; ++step) model_.Journal().Redo();
  return "undo " + std::to_string(undos) + ", redo " + std::to_string(redos);
}

ElementNode* RandomEditor::AnyDefinition() {
  const PtrList<ElementNode> definitions = model_.Definitions();
  // An empty model gets a definition here, so that there is a node to draw.
  return definitions.IsEmpty() ? model_.FindOrCreateElement("new") : OneOf(definitions);
}

// The larger of two definitions, or most edits would go to the many empty ones.
ModelNode* RandomEditor::AnyNode() {
  const std::vector<ModelNode*> first = NodesOf(*AnyDefinition());
  const std::vector<ModelNode*> second = NodesOf(*AnyDefinition());
  return OneOf(first.size() >= second.size() ? first : second);
}

InsertMode RandomEditor::AnyMode() {
  using enum InsertMode;
  return OneOf(std::array{Above, LastChild, Before, After});
}

NodeKind RandomEditor::AnyPlainKind() {
  // Ordered and Selection stand here twice and come up twice as often as the others.
  return OneOf(std::array{Ordered, Selection, Unordered, Ordered, Selection, Generic, OneOrMore,
                          ZeroOrOne, PCData, CData, RCData, Empty, Any, Exclusion, Inclusion});
}

String RandomEditor::AnyName() {
  // Half of the names belong to a definition already. Of the rest one in four is a named group,
  // which makes one in eight of all.
  if (Below(2) == 0) return AnyDefinition()->Name();
  const String stem = Below(4) == 0 ? "%new" : "new";
  return stem + String::Number(static_cast<long long>(Below(kNewNames)));
}

// As a view holds a subtree: some references show their target's content.
std::unique_ptr<ShadowNode> RandomEditor::OpenedMirror(ModelNode* node) {
  const std::vector<ModelNode*> nodes = NodesOf(*node);
  // A subtree of more than twelve nodes is replaced by its last node.
  std::unique_ptr<ShadowNode> top =
      MirrorModelSubtree(nodes.size() > kMaxCopiedNodes ? nodes.back() : node);
  std::vector<ShadowNode*> opened;
  for (ShadowNode* item : top->Subtree()) {
    // The references are noted first and opened in a second loop. Adopting content during the walk
    // would lead it into the new items, and on through definitions that contain themselves.
    if (item->ModelNode()->IsReference() && Below(2) == 0) opened.push_back(item);
  }
  for (ShadowNode* item : opened) {
    for (ModelNode* content : item->ModelNode()->Target()->Children()) {
      item->Adopt(MirrorModelSubtree(content));
    }
  }
  return top;
}

void RandomEditor::Insert(ModelNode* target) {
  std::unique_ptr<ModelNode> node = Model::NewGroup(AnyPlainKind());
  // The reference replaces the group just made, which is thrown away.
  if (Below(2) == 0) node = model_.MakeReference(AnyName());
  model_.InsertRelative(target, std::move(node), AnyMode());
}

void RandomEditor::Paste(ModelNode* target) {
  const std::unique_ptr<ShadowNode> source = OpenedMirror(AnyNode());
  if (Below(2) == 0) RebuildFromShadowTree(source.get());
  model_.InsertSubtree(target, source.get(), AnyMode());
}

void RandomEditor::PasteForeign(ModelNode* target) {
  // The element takes one of the names that AnyName makes up too, so it may meet a definition of
  // that name in the edited model.
  const String element = "new" + String::Number(static_cast<long long>(Below(kNewNames)));
  const auto other = ModelOf({{element, "(guest+, %guests?) -(stranger)"},
                              {"guest", "(#PCDATA)"},
                              {"%guests", "(guest | stranger)"}});
  if (Below(8) == 0) {
    model_.CopyDefinitionsFrom(*other);
  } else {
    // The items of the mirror point to nodes of `other`, so that model has to outlive the
    // insertion.
    const std::unique_ptr<ShadowNode> source = OpenedMirror(OneOf(NodesOf(*other->RootElement())));
    model_.InsertSubtree(target, source.get(), AnyMode());
  }
}

void RandomEditor::Move(ModelNode* target) {
  ModelNode* node = AnyNode();
  const InsertMode mode = AnyMode();
  // Asks the rules first, with the same target, node and mode as the insertion below; a move they
  // forbid leaves the model as it was.
  if (!CheckInsertRule(target, node, mode, true, model_).allowed) return;
  // A copy goes in before the original goes out, and the original goes only if the copy was
  // accepted. A refused insertion thus loses nothing.
  if (model_.InsertSubtree(target, MirrorModelSubtree(node).get(), mode)) {
    model_.RemoveSubtree(node);
  }
}

void RandomEditor::SetOccurrence(ModelNode* node) {
  model_.SetOccurrence(node, OneOf(std::array{One, OneOrMore, ZeroOrMore, ZeroOrOne}));
}

void RandomEditor::Remove(ModelNode* node) {
  // Half of the time the node alone is removed; otherwise the call depends on whether it is a
  // definition, a reference or something else.
  if (Below(2) == 0) {
    model_.RemoveNode(node);
  } else if (ElementNode* definition = node->AsDefinition()) {
    model_.DeleteDefinition(definition);
  } else if (node->IsReference()) {
    model_.DeleteReference(node);
  } else {
    model_.RemoveSubtree(node);
  }
}

void RandomEditor::ChangeKind(ModelNode* node) {
  if (Below(4) == 0) {
    // A reference needs a name besides its kind, so it is drawn apart from the plain kinds, one
    // time in four.
    model_.ChangeNodeKind(node, ElementRef, AnyName());
  } else {
    model_.ChangeNodeKind(node, AnyPlainKind());
  }
}

void RandomEditor::ChangeNames(ModelNode* node) {
  const String name = AnyName();
  // The case does not depend on the node, so each of the three calls may get a node of any kind.
  switch (Below(3)) {
    case 0: model_.RenameElement(node, name); break;
    case 1: model_.RetitleElement(node, name); break;
    default: model_.RetargetElementReference(node, name);
  }
}

}  // namespace varnolt
