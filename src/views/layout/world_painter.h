#pragma once

#include <span>
#include <string_view>

#include "model/tree/node_kind.h"
#include "platform/gui/canvas.h"
#include "views/layout/world_mapping.h"

namespace varnolt {

// Draws in world coordinates with a canvas's present tools, and leaves them as they were.
class WorldPainter {
 public:
  static constexpr std::size_t kMaxPoints = 20;

  WorldPainter(platform::Canvas& canvas, const WorldMapping& mapping)
      : canvas_(canvas), mapping_(mapping) {}

  platform::Canvas& Canvas() const { return canvas_; }

  void DrawLine(Point from, Point to) const;
  // `count` dotted lines, each a pixel below the last or, unless `downwards`, to its right.
  void DrawStripedLine(Point from, Point to, bool downwards, int count) const;
  // Anticlockwise, from the direction of `start` to that of `stop`.
  void DrawArc(Rect oval, Point start, Point stop) const;
  void DrawOval(Rect rect) const;
  void DrawRect(Rect rect) const;
  // These two draw nothing for more than kMaxPoints.
  void DrawPolygon(std::span<const Point> points) const;
  void DrawPolyline(std::span<const Point> points) const;

  void DrawTextAt(std::string_view text, Point baseline) const;
  // Centred, and in a smaller size if it would stick out.
  void DrawTextInRect(std::string_view text, Rect rect) const;

  // The symbols of the kinds of each category; other kinds draw nothing. NodeKind::One is a
  // filled square.
  void DrawOccurrenceGlyph(NodeKind kind, Rect rect) const;
  void DrawTerminalGlyph(NodeKind kind, Rect rect) const;
  void DrawExceptionGlyph(NodeKind kind, Rect rect) const;

 private:
  platform::Point Map(Point world) const;
  platform::Rect Map(Rect world) const;

  platform::Canvas& canvas_;
  const WorldMapping& mapping_;
};

}  // namespace varnolt
