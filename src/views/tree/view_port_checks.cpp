/*
 * Checks one element or the whole model, shows the first fault in the tree and returns a text
 * about it. A null analysis means that no fault was found and gives an empty text. Otherwise the
 * faulty element is opened, selected and made to fill the window. The marks are refreshed last,
 * whether or not there was a fault.
 */
#include <memory>

#include "model/analysis/content_analysis.h"
#include "platform/gui/application.h"
#include "views/layout/tree_style.h"
#include "views/layout/view_tree.h"
#include "views/tree/item_mirror.h"
#include "views/tree/view_port.h"

namespace varnolt {
namespace {

String DescribeFault(const ContentAnalysis* analysis) {
  if (!analysis) return {};
  const String& element = analysis->Element().Name();
  const ModelNode* ambiguous = analysis->AmbiguousNodes().First();
  // Without an ambiguous node, the fault is reported as one of syntax.
  if (!ambiguous) return LoadResourceString(StringId::SyntaxErrorInElement) + element;

  const ElementNode* target = ambiguous->Target();
  const String token = target ? target->Name().View() : GetKindLabel(ambiguous->Kind());
  return token + LoadResourceString(StringId::AmbiguousOccurrences) + element;
}

}  // namespace

String ViewPort::ValidateElement(ViewNode& item, bool checkSyntax) {
  // An occurrence indicator stands for its content here, so either may be selected.
  ViewNode& unit = *SkipOccurrenceItem(&item);
  ModelNode* node = unit.ModelNode();
  ElementNode* element = node->Definition();
  if (unit.Category() != NodeCategory::Element || !element) {
    return LoadResourceString(StringId::SelectionIsNoElement);
  }
  if (!element->HasContent()) return LoadResourceString(StringId::NoContentModel);

  // Cleared before the check, so that RefreshValidMarks sees only the changes that this check
  // makes.
  ModelNode::ClearMarksChanged();
  const std::unique_ptr<ContentAnalysis> analysis = varnolt::ValidateElement(*element, checkSyntax);
  if (analysis) {
    // Closed first, so that ShowFault opens the content anew, whatever was open below it.
    DeleteViewChildren(*this, unit);
    ShowFault(unit);
  }
  RefreshValidMarks(analysis.get(), node);
  return DescribeFault(analysis.get());
}

String ViewPort::ValidateModel(bool checkSyntax) {
  ModelNode::ClearMarksChanged();
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  const std::unique_ptr<ContentAnalysis> analysis = varnolt::ValidateModel(checkSyntax, Model());
  if (analysis) ShowFault(RevealElement(*analysis));
  RefreshValidMarks(analysis.get(), Model().Elements().Head());
  return DescribeFault(analysis.get());
}

// Opens the way from a root down to the analysed element, and returns the element's item.
ViewNode& ViewPort::RevealElement(const ContentAnalysis& analysis) {
  // The path's last entry is the definition at the top; what remains leads down from it. An empty
  // remainder means that the analysed element is itself the root.
  PtrList<ModelNode> path = analysis.CopyPath();
  ElementNode* top = path.RemoveAt(path.size() - 1)->AsDefinition();
  ViewNode* root = RootViewNodes().FindByModelNode(top);
  if (!root) root = AddRoot(*top);
  if (path.IsEmpty()) return *root;

  DeleteViewChildren(*this, *root);
  ViewNode* item = RevealModelNode(*this, path, root);
  return item ? *item : *root;
}

// Opens the element with its named groups, and fills the window with it.
void ViewPort::ShowFault(ViewNode& item) {
  Unfold(item);
  ExpandViewNode(*this, item);
  for (ViewNode* content : item.Children()) ExpandNamedGroups(*this, *content);
  // Otherwise the next Relayout would zoom out to the whole tree again.
  fullView_ = false;
  SelectNode(&item);
  LayOutWith(LayoutPass::BaseFont);
  // The layout may delete items or move the selection, so the selection is read afresh instead of
  // using `item`.
  if (const ViewNode* selection = SelectedNode()) SetVisibleWorldRect(selection->GetExtent());
  UpdateScrollBars();
  InvalidateAll();
  platform::Beep();
}

// Has every view of the model recolour the nodes whose verdict changed.
void ViewPort::RefreshValidMarks(const ContentAnalysis* analysis, ModelNode* checked) {
  if (!ModelNode::MarksChanged()) return;
  // The notice carries the first ambiguous node if there is one, else the node that was checked.
  ModelNode* ambiguous = analysis ? analysis->AmbiguousNodes().First() : nullptr;
  Model().NotifyViews(ambiguous ? ambiguous : checked, ModelChange::NodeChanged);
}

}  // namespace varnolt
