#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/app/app_test.h"

namespace varnolt {

inline void PrintTo(Point point, std::ostream* out) { *out << point.H() << "," << point.V(); }
inline void PrintTo(Rect rect, std::ostream* out) {
  *out << rect.Left() << "," << rect.Top() << " to " << rect.Right() << "," << rect.Bottom();
}

// The running program with one more view, which the test is about.
class LayoutTest : public AppTest {
 protected:
  // In a large window, with everything expanded.
  void OpenExpanded(std::unique_ptr<Model> model, ViewType type = ViewType::HorizontalTree);

  ModelViewPort& View() const { return *view_; }
  ViewNode& Root() const { return *view_->RootViewNodes().Head(); }
  // The items of the first root that have that label are counted from 0, in pre-order.
  ViewNode& Item(std::string_view label, int index = 0) const;
  // Of all roots; content that shares its indicator's box is left out.
  std::vector<ViewNode*> ShownItems() const;

  void Zoom(double scale);
  void Repaint();
  platform::Point DevicePoint(Point world) const;
  Color PixelAt(Point world) { return driver.Pixel(view_->GetWindow(), DevicePoint(world)); }

 private:
  ModelViewPort* view_ = nullptr;
};

// For what holds in both tree layouts.
class TreeLayoutsTest : public LayoutTest, public testing::WithParamInterface<ViewType> {};

inline auto TreeLayouts() {
  return testing::Values(ViewType::HorizontalTree, ViewType::VerticalTree);
}

inline std::string TreeLayoutName(const testing::TestParamInfo<ViewType>& info) {
  return info.param == ViewType::HorizontalTree ? "Horizontal" : "Vertical";
}

}  // namespace varnolt
