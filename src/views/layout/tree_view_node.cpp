/*
 * Decides which children of an item count as visible and folds away what lies beside a path. The
 * flags that ShowPath sets are the ones that the visible-child methods read, and MergedContent
 * builds on those.
 */
#include "views/layout/tree_view_node.h"

#include "views/layout/tree_style.h"

namespace varnolt {
namespace {

// Makes `mark` stand for itself and its later siblings, up to `end`.
void FoldRun(ViewNode* mark, const ViewNode* end) {
  // A null mark with a null end is an empty run, as is a mark equal to end, so callers need not
  // check for missing siblings.
  for (ViewNode* item = mark; item != end; item = item->NextSibling()) {
    item->SetEllipsis(item == mark);
    item->SetElided(item != mark);
  }
}

ViewNode* FirstSibling(ViewNode* item) {
  while (ViewNode* previous = item->PrevSibling()) item = previous;
  return item;
}

}  // namespace

String TreeViewNode::LabelText() const {
  if (IsEllipsis()) return GetKindLabel(NodeKind::Ellipsis);
  return IsNamed() ? DefinitionName() : String(GetKindLabel(Kind()));
}

bool TreeViewNode::ShowPath() {
  if (!Parent()) return false;
  // For the third of siblings A to E, A becomes a mark that hides B, and D one that hides E. The
  // same then happens around each ancestor.
  for (ViewNode* item = this; item; item = item->Parent()) {
    FoldRun(FirstSibling(item), item);
    FoldRun(item->NextSibling(), nullptr);
  }
  return true;
}

TreeViewNode* TreeViewNode::FirstVisibleChild() const {
  TreeViewNode* child = IsEllipsis() ? nullptr : FirstChild();
  while (child && child->IsElided()) child = child->NextSibling();
  return child;
}

TreeViewNode* TreeViewNode::LastVisibleChild() const {
  TreeViewNode* child = IsEllipsis() ? nullptr : LastChild();
  while (child && child->IsElided()) child = child->PrevSibling();
  return child;
}

TreeViewNode* TreeViewNode::MergedContent() const {
  TreeViewNode* content = IsOccurrence() ? FirstVisibleChild() : nullptr;
  return content && content->Category() != NodeCategory::Connector ? content : nullptr;
}

}  // namespace varnolt
