#pragma once

#include <algorithm>

namespace varnolt {

// A position, or a displacement: h grows to the right and v downwards.
class Point {
 public:
  constexpr Point() = default;
  constexpr Point(int h, int v) : v_(v), h_(h) {}

  constexpr int H() const { return h_; }
  constexpr int V() const { return v_; }
  constexpr void SetH(int h) { h_ = h; }
  constexpr void SetV(int v) { v_ = v; }

  constexpr Point operator+(Point other) const { return {h_ + other.h_, v_ + other.v_}; }
  constexpr Point operator-(Point other) const { return {h_ - other.h_, v_ - other.v_}; }
  constexpr Point operator-() const { return {-h_, -v_}; }
  constexpr bool operator==(const Point&) const = default;

 private:
  int v_ = 0;
  int h_ = 0;
};

// A half-open rectangle: its right and bottom edges lie outside it.
class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(int left, int top, int right, int bottom)
      : left_(left), top_(top), right_(right), bottom_(bottom) {}
  constexpr Rect(Point topLeft, Point bottomRight)
      : Rect(topLeft.H(), topLeft.V(), bottomRight.H(), bottomRight.V()) {}
  static constexpr Rect Empty() { return {}; }
  // Between any two opposite corners.
  static constexpr Rect Spanning(Point a, Point b) { return Rect(a, a).Union(Rect(b, b)); }

  constexpr void Set(int left, int top, int right, int bottom) {
    *this = Rect(left, top, right, bottom);
  }

  constexpr int Left() const { return left_; }
  constexpr int Top() const { return top_; }
  constexpr int Right() const { return right_; }
  constexpr int Bottom() const { return bottom_; }
  constexpr int& LeftRef() { return left_; }
  constexpr int& TopRef() { return top_; }
  constexpr int& RightRef() { return right_; }
  constexpr int& BottomRef() { return bottom_; }
  constexpr Point TopLeft() const { return {left_, top_}; }
  constexpr Point BottomRight() const { return {right_, bottom_}; }
  constexpr Point Center() const { return {left_ + Width() / 2, top_ + Height() / 2}; }

  // Negative when the edges are the wrong way round.
  constexpr int Width() const { return right_ - left_; }
  constexpr int Height() const { return bottom_ - top_; }
  constexpr bool IsEmpty() const { return left_ >= right_ || top_ >= bottom_; }
  constexpr bool HasArea() const { return !IsEmpty(); }

  constexpr bool Contains(Point point) const {
    return left_ <= point.H() && point.H() < right_ && top_ <= point.V() && point.V() < bottom_;
  }
  constexpr bool Intersects(Rect other) const {
    return left_ < other.right_ && right_ > other.left_ && top_ < other.bottom_ &&
           bottom_ > other.top_;
  }

  // Edge by edge, in place.
  constexpr Rect& operator+=(Rect other) {
    return *this = Rect(TopLeft() + other.TopLeft(), BottomRight() + other.BottomRight());
  }
  constexpr Rect& operator-=(Rect other) {
    return *this = Rect(TopLeft() - other.TopLeft(), BottomRight() - other.BottomRight());
  }
  // Grows this rectangle to enclose the other.
  constexpr Rect& Union(Rect other) {
    return *this = Rect(std::min(left_, other.left_), std::min(top_, other.top_),
                        std::max(right_, other.right_), std::max(bottom_, other.bottom_));
  }
  // Moves this rectangle.
  constexpr Rect& Offset(Point by) { return *this = Moved(by); }

  // Changed copies. Negative amounts deflate.
  [[nodiscard]] constexpr Rect Moved(Point by) const {
    return {TopLeft() + by, BottomRight() + by};
  }
  [[nodiscard]] constexpr Rect Inflated(int h, int v) const {
    return {left_ - h, top_ - v, right_ + h, bottom_ + v};
  }
  // Where this is the larger, its top left corner ends up inside.
  [[nodiscard]] constexpr Rect PushedInside(Rect bounds) const {
    const int left = std::max(std::min(left_, bounds.right_ - Width()), bounds.left_);
    const int top = std::max(std::min(top_, bounds.bottom_ - Height()), bounds.top_);
    return Moved(Point(left, top) - TopLeft());
  }

  constexpr bool operator==(const Rect&) const = default;

 private:
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

}  // namespace varnolt
