/*
 * Works out scroll thumbs and picture shifts for one axis. The constructor turns both rectangles,
 * so the rest is written for the horizontal direction and reads left and right even when scrolling
 * vertically. Shifts are returned, not applied.
 */
#include "views/layout/scrolling.h"

#include <algorithm>

namespace varnolt {
namespace {

constexpr int kLinesInPage = 10;
constexpr ScrollThumb kFullThumb{kScrollRange - 1, 1};

}  // namespace

ScrollAxis::ScrollAxis(Axes axes, Rect visible, Rect bounds)
    : axes_(axes), visible_(axes.Turn(visible)), bounds_(axes.Turn(bounds)) {}

bool ScrollAxis::ShowsEverything() const {
  return (visible_.Left() <= 0 && visible_.Right() >= bounds_.Right()) ||
         bounds_.Left() >= std::max(bounds_.Right(), visible_.Right()) - visible_.Width();
}

ScrollThumb ScrollAxis::Thumb() const {
  const int span = bounds_.Width();
  if (ShowsEverything() || span <= 0) return kFullThumb;
  // A tree that has shrunk may leave the visible range outside the bounds.
  const int length =
      std::clamp(bounds_.Right() - visible_.Left(), 0, std::min(visible_.Width(), span));
  const int start = std::clamp(visible_.Left(), 0, span - length);
  // With 100 to 300 visible of 0 to 1000, the proportion is 2000 and the position 1000.
  const ScrollThumb thumb{length * kScrollRange / span, start * kScrollRange / span};
  return thumb == ScrollThumb{kScrollRange, 0} ? kFullThumb : thumb;
}

int ScrollAxis::ShiftFor(platform::ScrollInfo scroll) const {
  if (ShowsEverything()) return 0;
  const int start = visible_.Left();
  const int page = visible_.Width();
  const int line = page / kLinesInPage;
  const int lastStart = std::max(bounds_.Width() - page, 0);

  using enum platform::ScrollAction;
  switch (scroll.action) {
    case LineUp: return start - std::max(start - line, 0);
    // Without the test, a start beyond lastStart would be pulled back: 850 against 800 would give
    // a shift of 50.
    case LineDown: return start < lastStart ? start - std::min(start + line, lastStart) : 0;
    case PageUp: return start - std::max(start - page, 0);
    case PageDown: return start - std::min(start + page, lastStart);
    case Thumb:
    // Reverses the position that Thumb computes: 1000 of 10000 in a width of 1000 is a start of
    // 100.
    case ThumbTrack: return start - scroll.position * bounds_.Width() / kScrollRange;
    case None: break;
  }
  return 0;
}

int ScrollAxis::Limit(int shift) const {
  if (shift > 0) return std::min(shift, visible_.Left() - bounds_.Left());
  return shift < 0 ? std::max(shift, visible_.Right() - bounds_.Right()) : 0;
}

int ScrollAxis::ShiftToShow(Rect box) const {
  box = axes_.Turn(box);
  const int middle = visible_.Center().H();
  // A box that reaches across the middle stays put, however far it sticks out.
  const bool before = box.Left() < visible_.Left() && box.Right() < middle;
  const bool beyond = box.Right() > visible_.Right() && box.Left() > middle;
  return before || beyond ? middle - box.Center().H() : 0;
}

}  // namespace varnolt
