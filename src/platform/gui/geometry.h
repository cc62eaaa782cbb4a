/*
 * Plain integer points, sizes and rectangles that can be computed at compile time; a rectangle
 * stores its four edges, and its size, center and moved copies are derived from them.
 */
#pragma once

namespace platform {

// All measures are logical pixels; on a printer page they are dots.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// Half-open: `right` and `bottom` are the first coordinates outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect At(Point origin, Size size) {
    return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Size GetSize() const { return {Width(), Height()}; }
  constexpr Point TopLeft() const { return {left, top}; }
  // Integer division drops the half, so a rect from 0 to 5 has its center at 2.
  constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  constexpr bool Contains(Point p) const {
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }
  constexpr Rect Moved(Point by) const { return At(TopLeft() + by, GetSize()); }
  // Negative amounts grow the rect. Nothing stops the edges from crossing: insetting 0 to 10 by 6
  // gives 6 to 4, which IsEmpty reports as empty.
  constexpr Rect Inset(int dx, int dy) const {
    return {left + dx, top + dy, right - dx, bottom - dy};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
