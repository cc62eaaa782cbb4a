#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "views/app_services.h"
#include "views/layout/view_tree.h"
#include "views/tree/item_mirror.h"
#include "views/tree/view_port.h"

namespace varnolt {
namespace {

constexpr int kRootMargin = 10;

// `visible`, drawn in to the bounds on each axis on which they are the smaller.
Rect DrawnInTo(Rect visible, Rect bounds) {
  const Rect across = bounds.Width() < visible.Width() ? bounds : visible;
  const Rect down = bounds.Height() < visible.Height() ? bounds : visible;
  return {across.Left(), down.Top(), across.Right(), down.Bottom()};
}

}  // namespace

void ViewPort::Relayout(bool scrollToSelection) {
  SetInRelayout(true);
  platform::ShowWaitCursor();
  MarkIfModified();
  // The base font decides the zoom; the labels are then measured in the font of that zoom.
  for (const LayoutPass pass : {LayoutPass::BaseFont, LayoutPass::ZoomedFont}) {
    LayOutWith(pass);
    if (!RootViewNodes().IsEmpty()) Fit(pass);
  }
  MenuItem(*this, Command::FitSubtree).Check(static_cast<bool>(fitRoot_));  // it may have gone
  if (TrackSelected || scrollToSelection) ScrollToSelection();
  UpdateScrollBars();
  InvalidateAll();
  SetInRelayout(false);
}

void ViewPort::LayOutWith(LayoutPass pass) {
  BeginLayoutPass(pass);
  LayoutRoots();
  SetWorldBounds(GetTreeExtent());
}

void ViewPort::LayoutRoots() {
  dragOver_.ForgetTarget();
  if (!PlaceRoots(false)) {
    TheApp().SetStatus(StringId::TreeTooLarge, true);
    ContractAtSelection();
    PlaceRoots(true);
  }
  // The selection is always something that the user can see and click.
  ViewNode* unit = SelectedNode() ? OccurrenceItemOf(&StandInFor(*SelectedNode())) : nullptr;
  if (unit != SelectedNode()) SelectNode(unit);
}

// Returns false, at once, for a tree that overflows and may not be contracted.
bool ViewPort::PlaceRoots(bool contractWhatOverflows) {
  const Axes axes = AxesOf(Orientation());
  int depth = 0;
  int breadth = 0;
  for (ViewNode* root : RootViewNodes()) {
    if (root->IsElided()) continue;
    if (!root->Layout(kRootMargin, breadth, *this, 0)) {
      if (!contractWhatOverflows) return false;
      DeleteViewChildren(*this, *root);
      if (!root->Layout(0, breadth, *this, 0)) continue;
    }
    const Rect extent = axes.Turn(root->GetExtent());
    depth = std::max(depth, extent.Right());
    breadth = extent.Bottom();
  }
  SetTreeExtent(axes.Turn(Rect(0, 0, depth, breadth)));
  return true;
}

// Only elements and named groups can be closed, so the selection may first have to climb to one.
void ViewPort::ContractAtSelection() {
  ViewNode* item = SkipOccurrenceItem(SelectedNode());
  while (item && !item->IsNamed()) item = item->Parent();
  if (!item) return;
  SelectNode(item);
  DeleteViewChildren(*this, *item);
}

void ViewPort::Fit(LayoutPass pass) {
  if (fullView_) {
    SetVisibleWorldRect(GetTreeExtent());
  } else if (const ViewNode* fitRoot = ValidFitRoot()) {
    if (pass == LayoutPass::BaseFont && SelectionOutsideFit()) {
      fitRoot_ = nullptr;
    } else {
      SetVisibleWorldRect(fitRoot->GetExtent());
    }
  } else if (const Rect area = DrawnInTo(GetVisibleRect(), GetTreeExtent());
             area != GetVisibleRect()) {
    SetVisibleWorldRect(area);
  }
}

ViewNode* ViewPort::ValidFitRoot() {
  ViewNode* unit = OccurrenceItemOf(fitRoot_.Get());
  fitRoot_ = unit && !IsFoldedAway(*unit) ? unit : nullptr;
  return fitRoot_.Get();
}

bool ViewPort::SelectionOutsideFit() {
  const ViewNode* selection = PlacedContentOf(SelectedNode());
  const ViewNode* fitRoot = ValidFitRoot();
  return selection && fitRoot && !fitRoot->ExtentContains(selection->GetBox().Center());
}

void ViewPort::SetOrientation(ViewType type) {
  NodeList& roots = RootViewNodes();
  if (type == Orientation() || roots.IsEmpty()) return;
  SetViewType(type);

  std::vector<std::unique_ptr<ViewNode>> rebuilt;
  for (const ViewNode* root : roots) rebuilt.push_back(RebuildViewItem(*root));
  roots.Clear();
  for (std::unique_ptr<ViewNode>& root : rebuilt) roots.Insert(std::move(root), nullptr);

  Relayout(true);
  SelectNode(SelectedNode());
}

// A copy in the view's present type, which takes over the selection and the fit.
std::unique_ptr<ViewNode> ViewPort::RebuildViewItem(const ViewNode& item) {
  std::unique_ptr<ViewNode> copy = MakeViewItem(Orientation(), *item.ModelNode());
  copy->SetElided(item.IsElided());
  copy->SetEllipsis(item.IsEllipsis());
  for (const ViewNode* child : item.Children()) copy->Adopt(RebuildViewItem(*child));
  if (&item == SelectedNode()) SetSelection(copy.get());
  if (&item == fitRoot_.Get()) fitRoot_ = copy.get();
  return copy;
}

}  // namespace varnolt
