/*
 * Opens a model in a window of known size, finds its items, and settles the program after changes
 * so that tests read finished pixels.
 */
#include "views/layout/layout_fixture.h"

#include "views/prefs.h"

namespace varnolt {

// Preferences are set first because they govern the view that Open creates.
void LayoutTest::OpenExpanded(std::unique_ptr<Model> model, ViewType type) {
  ThePrefs.newViewType = type;
  ThePrefs.maximizeNewViews = false;
  view_ = &Open(std::move(model));
  driver.Resize(view_->GetWindow(), {900, 600});
  view_->SendCommand(Command::ExpandAll);
  driver.Settle();
}

// The index drops only when a label matches. A missing label fails the test and gives the root, so
// the reference stays valid.
ViewNode& LayoutTest::Item(std::string_view label, int index) const {
  for (ViewNode* item : Root().Subtree()) {
    if (item->LabelText() == label && index-- == 0) return *item;
  }
  ADD_FAILURE() << "no item " << label;
  return Root();
}

std::vector<ViewNode*> LayoutTest::ShownItems() const {
  std::vector<ViewNode*> items;
  for (ViewNode* root : view_->RootViewNodes()) {
    for (ViewNode* item : root->Subtree()) {
      if (item->IsShown()) items.push_back(item);
    }
  }
  return items;
}

// At scale 0.5, a device width of 900 shows 1800 world units.
void LayoutTest::Zoom(double scale) {
  const Rect device = view_->GetDeviceRect();
  view_->SetVisibleWorldRect(
      {0, 0, static_cast<int>(device.Width() / scale), static_cast<int>(device.Height() / scale)});
  Repaint();
}

void LayoutTest::Repaint() {
  view_->Relayout(false);
  driver.Settle();
}

platform::Point LayoutTest::DevicePoint(Point world) const {
  return ToPlatform(view_->Mapping().WorldToDevicePoint(world));
}

}  // namespace varnolt
