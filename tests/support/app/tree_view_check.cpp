/*
 * Compares a tree view with its model, and turns what the view shows into text or points for the
 * mouse. MirrorsItsModel takes the top-level definitions one by one, looks up the root of each and
 * lets a TreeCheck go down both trees side by side until the first fault. ShownTree and
 * ShownChildren call each other to write the items in notation. ItemIn goes the other way, from a
 * text to a model node to the item that shows it.
 */
#include "support/app/tree_view_check.h"

#include <set>

#include "support/model/model_notation.h"

namespace varnolt {
namespace {

// Compares one root tree with the model, and looks at no node that it has not found there.
class TreeCheck {
 public:
  // Empty when the tree is in order.
  std::string FaultIn(const ViewNode& item, const ModelNode& node) {
    // The node's address counts, not its content: an item for an equal node elsewhere is still the
    // wrong one.
    if (item.ModelNode() != &node || item.Kind() != node.Kind()) {
      return "the wrong item for " + ToNotation(node);
    }
    const ViewNode* previous = item.PrevSibling();
    // The sibling just before an elided item has to be folded. An elided first child has no such
    // sibling, so it is a fault too.
    if (item.IsElided() && !(previous && previous->IsFolded())) {
      return "a fold without a mark at " + ToNotation(node);
    }
    // An unnamed item shows its node's own children. A named one shows the children of the
    // definition behind the node, or nothing while it is closed.
    if (!item.IsNamed()) return FaultBelow(item, node);
    if (!item.FirstChild()) return {};
    if (!node.Definition()) return "an open reference to nothing";
    // Nothing is taken out of the set again, so a definition open in two separate branches is a
    // fault just as one open inside itself.
    if (!open_.insert(node.Definition()).second) return ToNotation(node) + " open twice";
    return FaultBelow(item, *node.Definition());
  }

 private:
  std::string FaultBelow(const ViewNode& item, const ModelNode& holder) {
    const ViewNode* child = item.FirstChild();
    // Items and nodes advance together. With nodes a, b, c and items a, c the second step compares
    // item c with node b and reports the wrong item for b.
    for (const ModelNode* node : holder.Children()) {
      if (!child) return "no item for " + ToNotation(*node);
      if (std::string fault = FaultIn(*child, *node); !fault.empty()) return fault;
      child = child->NextSibling();
    }
    return child ? "an item too many in " + ToNotation(holder) : "";
  }

  std::set<const ModelNode*> open_;
};

std::string ShownChildren(const ViewNode* first, std::string_view separator) {
  std::string text;
  for (const ViewNode* item = first; item; item = item->NextSibling()) {
    // A skipped item leaves no separator behind: a, an elided b and c give "a, c".
    if (item->IsElided()) continue;
    if (item != first) text += separator;
    text += ShownTree(item);
  }
  return text;
}

Rect DeviceBox(const ViewPort& view, const ViewNode& item) {
  return view.Mapping().WorldToDeviceRect(item.GetBox());
}

}  // namespace

testing::AssertionResult MirrorsItsModel(const ViewPort& view) {
  Model& model = view.Model();
  // The loop below tells top-level definitions by their marks, so these have to be brought up to
  // date first.
  model.MarkTopLevelDefinitions();
  std::size_t topLevel = 0;
  // Without a selection there is nothing to find, so the flag starts out true.
  bool selectionFound = !view.SelectedNode();
  for (const ElementNode* definition : model.Definitions()) {
    if (!definition->Mark()) continue;
    ++topLevel;
    const ViewNode* root = view.RootViewNodes().FindByModelNode(definition);
    if (!root) return testing::AssertionFailure() << "no root for " << definition->Name();
    // Each root gets a TreeCheck with an empty set, as a definition may be open in two trees but
    // not twice in one.
    if (const std::string fault = TreeCheck().FaultIn(*root, *definition); !fault.empty()) {
      return testing::AssertionFailure() << "under " << definition->Name() << ": " << fault;
    }
    for (const ViewNode* item : root->Subtree()) selectionFound |= item == view.SelectedNode();
  }
  // Each top-level definition has had its own root by now, so a different count means roots left
  // over.
  if (topLevel != view.RootViewNodes().size()) {
    return testing::AssertionFailure() << "a root that is no top-level definition";
  }
  if (!selectionFound) return testing::AssertionFailure() << "the selection is in no tree";
  return testing::AssertionSuccess();
}

std::string ShownTree(const ViewNode* item) {
  if (!item) return "<none>";
  if (item->IsEllipsis()) return "...";
  const ViewNode* first = item->FirstChild();
  // Comes before the switch, so that a named item reads as its name whatever its kind.
  if (item->IsNamed()) {
    const std::string& name = item->ModelNode()->Definition()->Name().Str();
    return first ? name + "{" + ShownChildren(first, " ") + "}" : name;
  }
  switch (item->Kind()) {
    case NodeKind::OneOrMore: return ShownChildren(first, "") + "+";
    case NodeKind::ZeroOrMore: return ShownChildren(first, "") + "*";
    case NodeKind::ZeroOrOne: return ShownChildren(first, "") + "?";
    case NodeKind::Ordered: return "(" + ShownChildren(first, ", ") + ")";
    case NodeKind::Selection: return "(" + ShownChildren(first, " | ") + ")";
    case NodeKind::Unordered: return "(" + ShownChildren(first, " & ") + ")";
    case NodeKind::Exclusion: return "-(" + ShownChildren(first, " | ") + ")";
    case NodeKind::Inclusion: return "+(" + ShownChildren(first, " | ") + ")";
    case NodeKind::Generic: return "[" + ShownChildren(first, " ") + "]";
    default: return ToNotation(*item->ModelNode());
  }
}

std::string ShownTrees(const ViewPort& view) {
  return ShownChildren(view.RootViewNodes().Head(), " ");
}

ViewNode& ItemIn(ViewPort& view, std::string_view definition, std::string_view text) {
  const ModelNode* node = NodeIn(view.Model(), definition, text);
  if (ViewNode* root = view.RootViewNodes().FindByModelNode(node)) return *root;
  for (ViewNode* root : view.RootViewNodes()) {
    for (ViewNode* item : root->Subtree()) {
      // A reference matches through its target, which finds definitions that have no root. The
      // test for null keeps a failed NodeIn from matching the first item whose target is null.
      if (node && (item->ModelNode() == node || item->ModelNode()->Target() == node)) return *item;
    }
  }
  ADD_FAILURE() << "no item for " << definition << " " << text << " in " << ShownTrees(view);
  // Relies on the view having at least one root.
  return *view.RootViewNodes().Head();
}

platform::Point PointOn(const ViewPort& view, const ViewNode& item) {
  return ToPlatform(DeviceBox(view, item).Center());
}

platform::Point PointOn(const ViewPort& view, const ViewNode& item, Direction side) {
  // The negative inflation draws the sides in, so that the point lies within the box and not on
  // its edge.
  const Rect box = DeviceBox(view, item).Inflated(-2, -2);
  const Point middle = box.Center();
  switch (side) {
    case Direction::Up: return {middle.H(), box.Top()};
    case Direction::Down: return {middle.H(), box.Bottom()};
    case Direction::Left: return {box.Left(), middle.V()};
    case Direction::Right: return {box.Right(), middle.V()};
  }
  return {};
}

}  // namespace varnolt
