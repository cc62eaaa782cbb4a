/*
 * Keeps the visible rectangle, the part of the world that the window shows, within worldBounds_.
 * Scroll bar messages and jumps to the selection become a shift, which ScrollBy limits and applies
 * to the mapping. A new zoom or window size goes through SetVisibleWorldRect, which sets the
 * bounds anew for the scrolling that follows.
 */
#include <algorithm>

#include "views/layout/tree_win.h"
#include "views/layout/view_tree.h"
#include "views/layout/zoom_rules.h"
#include "views/prefs.h"

namespace varnolt {

using platform::ScrollBar;

bool TreeWin::SetVisibleWorldRect(Rect requested) {
  // Starting from the tree's extent drops what an earlier, wider zoom had added to the bounds;
  // without items the old bounds stay.
  if (!roots_.IsEmpty()) worldBounds_ = treeExtent_;
  Rect visible = requested;
  if (visible.Right() < 0) visible.RightRef() = worldBounds_.Right();
  if (visible.Bottom() < 0) visible.BottomRef() = worldBounds_.Bottom();
  visible = ApplyZoomRules(visible, mapping_.DeviceExtent(),
                           {.smallest = ThePrefs.minTextSize, .largest = ThePrefs.maxTextSize});
  worldBounds_.Union(visible);

  // The roots stay at the edge that the trees grow from.
  const Axes axes = AxesOf(viewType_);
  // Along the growth axis a left edge of -30 moves the rectangle by 30, to start at 0.
  visible.Offset(axes.Turn(Point(std::max(-axes.Turn(visible).Left(), 0), 0)));
  mapping_.SetVisibleRect(visible);
  return visible == requested;
}

// A larger window shows more of the world at the same scale.
void TreeWin::OnSize(int /*width*/, int /*height*/) {
  const Rect client = GetClientRect();
  if (inRelayout_ || client.IsEmpty()) return;
  const Point corner = GetVisibleRect().TopLeft();
  // Needs the old device rectangle: at 1000 world units over 500 pixels, a client width of 600
  // gives 1200 units.
  const Rect visible(corner, corner + mapping_.DeviceToWorldSize(client.BottomRight()));
  SetDeviceRect(client);
  SetVisibleWorldRect(visible);
  Relayout(false);
}

ScrollAxis TreeWin::ScrollAxisFor(ScrollBar bar) const {
  const Axes axes = bar == ScrollBar::Vertical ? Axes::Vertical() : Axes::Horizontal();
  return {axes, GetVisibleRect(), worldBounds_};
}

Point TreeWin::ScrollBy(Point shift) {
  // Pending painting has to finish while the mapping still matches what is on the screen.
  if (!inRelayout_) platform::UpdateWindow(GetWindow());
  const Point made(ScrollAxisFor(ScrollBar::Horizontal).Limit(shift.H()),
                   ScrollAxisFor(ScrollBar::Vertical).Limit(shift.V()));
  // The picture goes one way and the visible rectangle the other: a shift of 50 down takes its top
  // from 200 to 150.
  mapping_.SetVisibleRect(GetVisibleRect().Moved(-made));
  return made;
}

void TreeWin::Scroll(ScrollBar bar, ScrollInfo scroll) {
  const int shift = ScrollAxisFor(bar).ShiftFor(scroll);
  if (shift == 0) return;
  ScrollBy(bar == ScrollBar::Vertical ? Point(0, shift) : Point(shift, 0));
  InvalidateAll();
  UpdateScrollBars();
}

bool TreeWin::ScrollToSelection() {
  if (!selection_) return false;
  const Rect box = PlacedContentOf(selection_.Get())->GetBox();
  const Point shift(ScrollAxisFor(ScrollBar::Horizontal).ShiftToShow(box),
                    ScrollAxisFor(ScrollBar::Vertical).ShiftToShow(box));
  if (shift == Point()) return false;
  ScrollBy(shift);
  return true;
}

void TreeWin::UpdateScrollBars() {
  for (const ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
    const ScrollThumb thumb = ScrollAxisFor(bar).Thumb();
    platform::SetScrollRange(GetWindow(), bar, {0, kScrollRange});
    platform::SetScrollProportion(GetWindow(), bar, thumb.proportion);
    platform::SetScrollPos(GetWindow(), bar, thumb.position);
  }
}

}  // namespace varnolt
