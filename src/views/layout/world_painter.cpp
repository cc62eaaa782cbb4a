/*
 * Draws lines, shapes, text and the symbols of tree items, given in world coordinates, on a
 * canvas. Coordinates go through the mapping first; margins and pen widths are then counted in
 * pixels, and some have a least size that holds at small zooms. The glyph methods draw nothing for
 * a kind outside their categories, and take their colour from the pen that is selected on the
 * canvas.
 */
#include "views/layout/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/platform_types.h"
#include "views/layout/tree_style.h"

namespace varnolt {
namespace {

// A glyph's margin is a seventh of its box, a terminal's a tenth of the box's height; the least
// margin is in pixels.
constexpr int kGlyphMarginParts = 7;
constexpr int kTerminalMarginParts = 10;
constexpr int kLeastMargin = 2;
constexpr double kSquareShift = 0.33;
constexpr int kTerminalPenWidth = 2;
constexpr double kLetterScale = 0.75;  // keeps a terminal's letter clear of its two bars

void DrawCentered(platform::Canvas& canvas, std::string_view text, platform::Rect rect, int room) {
  const Font kept = canvas.Tools().font;
  int width = canvas.TextWidth(text);
  // Shrinks the text until it fits `room`, measuring again after each step. At size 1 it stops,
  // even if the text is still too wide.
  for (Font font = kept; width > room && font.size > 1; width = canvas.TextWidth(text)) {
    --font.size;
    canvas.SetFont(font);
  }
  // Centring the whole line keeps descenders off the lower edge.
  const platform::FontMetrics font = canvas.Metrics();
  const int top = rect.top + (rect.Height() - font.ascent - font.descent) / 2;
  // The + 1 puts an odd pixel on the left: a width of 15 in 20 leaves 3 before and 2 after. Text
  // is placed by its baseline, hence the ascent.
  canvas.DrawText({rect.left + (rect.Width() - width + 1) / 2, top + font.ascent}, text);
  canvas.SetFont(kept);
}

// A box's bevel runs along the far side of its right and bottom edges, and what is drawn in or
// around the box is centred on the bevel.
platform::Rect WithFarEdges(platform::Rect rect) {
  return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

void DrawFilledRect(platform::Canvas& canvas, platform::Rect rect) {
  const platform::ToolsGuard tools(canvas);
  canvas.SetBrush({.color = canvas.Tools().pen.color});
  canvas.DrawRect(rect);
}

// Ragged lines, like those of a paragraph.
void DrawTextLines(platform::Canvas& canvas, platform::Rect area, int margin) {
  constexpr std::array<int, 4> kShortfalls = {1, 0, 2, 1};
  std::size_t line = 0;
  // The step includes the pen's width, so that the gap between lines equals the margin: with 3,
  // there is a line every 5 pixels.
  for (int y = area.top; y <= area.bottom; y += margin + kTerminalPenWidth) {
    // With a margin of 3 the lines stop 3, 0, 6 and 3 pixels short of the right edge, then start
    // over.
    const int shortfall = kShortfalls[line++ % kShortfalls.size()] * margin;
    canvas.DrawLine({area.left, y}, {area.right - shortfall, y});
  }
}

}  // namespace

platform::Point WorldPainter::Map(Point world) const {
  return ToPlatform(mapping_.WorldToDevicePoint(world));
}

platform::Rect WorldPainter::Map(Rect world) const {
  return ToPlatform(mapping_.WorldToDeviceRect(world));
}

void WorldPainter::DrawLine(Point from, Point to) const { canvas_.DrawLine(Map(from), Map(to)); }

void WorldPainter::DrawStripedLine(Point from, Point to, bool downwards, int count) const {
  const platform::ToolsGuard tools(canvas_);
  canvas_.SetPen({.color = canvas_.Tools().pen.color, .pattern = platform::Pattern::Dotted});
  for (int line = 0; line < count; ++line) {
    // Shifted after mapping, so the stripes lie one pixel apart at any zoom.
    const platform::Point by = downwards ? platform::Point{0, line} : platform::Point{line, 0};
    canvas_.DrawLine(Map(from) + by, Map(to) + by);
  }
}

void WorldPainter::DrawArc(Rect oval, Point start, Point stop) const {
  canvas_.DrawArc(WithFarEdges(Map(oval)), Map(start), Map(stop));
}

void WorldPainter::DrawOval(Rect rect) const { canvas_.DrawOval(Map(rect)); }

void WorldPainter::DrawRect(Rect rect) const { canvas_.DrawRect(Map(rect)); }

void WorldPainter::DrawPolygon(std::span<const Point> points) const {
  // Too many points draw nothing, rather than part of the shape.
  if (points.size() > kMaxPoints) return;
  std::vector<platform::Point> corners;
  corners.reserve(points.size());
  for (const Point point : points) corners.push_back(Map(point));
  canvas_.DrawPolygon(corners);
}

// Line by line, since a smoothed path would soften square corners.
void WorldPainter::DrawPolyline(std::span<const Point> points) const {
  if (points.size() > kMaxPoints) return;
  for (std::size_t to = 1; to < points.size(); ++to) DrawLine(points[to - 1], points[to]);
}

void WorldPainter::DrawTextAt(std::string_view text, Point baseline) const {
  canvas_.DrawText(Map(baseline), text);
}

void WorldPainter::DrawTextInRect(std::string_view text, Rect rect) const {
  const platform::Rect box = Map(rect);
  DrawCentered(canvas_, text, box, box.Width());
}

void WorldPainter::DrawOccurrenceGlyph(NodeKind kind, Rect rect) const {
  if (KindCategory(kind) != NodeCategory::Occurrence) return;
  const platform::Rect box = Map(rect);
  const platform::Size part{box.Width() / kGlyphMarginParts, box.Height() / kGlyphMarginParts};
  platform::Rect square = WithFarEdges(box).Inset(std::max(part.width, kLeastMargin),
                                                  std::max(part.height, kLeastMargin));
  // A kind that may repeat gets two squares. Both shrink by the shift and the back one moves by
  // it, so the pair fills the place of a single one. For a box of 70 by 70 the part is 10 and the
  // shift 50 * 0.33, cut to 16.
  if (kind == NodeKind::OneOrMore || kind == NodeKind::ZeroOrMore) {
    const platform::Point shift{static_cast<int>((box.Width() - 2 * part.width) * kSquareShift),
                                static_cast<int>((box.Height() - 2 * part.height) * kSquareShift)};
    square.right -= shift.x;
    square.bottom -= shift.y;
    canvas_.DrawRect(square.Moved(shift));
  }
  // Filled stands for content that must occur, hollow for optional content. Drawn last, a filled
  // square covers its overlap with the back one.
  if (kind == NodeKind::OneOrMore || kind == NodeKind::One) {
    DrawFilledRect(canvas_, square);
  } else {
    canvas_.DrawRect(square);
  }
}

void WorldPainter::DrawTerminalGlyph(NodeKind kind, Rect rect) const {
  const NodeCategory category = KindCategory(kind);
  if (category != NodeCategory::Terminal && category != NodeCategory::DeclaredContent) return;
  const platform::Rect box = Map(rect);
  const int margin = std::max(box.Height() / kTerminalMarginParts, kLeastMargin);
  // A box 14 high gets the least margin, 2, and its area starts 3 below the top; one 40 high gets
  // 4 and starts at 4.
  const int top = box.top + margin + (margin == kLeastMargin ? 1 : 0);
  const platform::Rect area{box.left + margin + 1, top, box.right - margin - 1,
                            box.bottom - margin};

  const platform::ToolsGuard tools(canvas_);
  const Pen thin{.color = canvas_.Tools().pen.color};
  canvas_.SetPen({.color = thin.color, .width = kTerminalPenWidth});
  if (kind == NodeKind::PCData) {
    DrawTextLines(canvas_, area, margin);
    return;
  }
  // The remaining kinds share two bars: Any adds a wedge that opens to the right, Empty adds
  // nothing, and the others add their label.
  for (const int y : {area.top, area.bottom}) canvas_.DrawLine({area.left, y}, {area.right, y});
  if (kind == NodeKind::Any) {
    canvas_.SetPen(thin);
    const platform::Point tip{area.left, box.Center().y};
    canvas_.DrawLine(tip, {area.right, box.top + 2 * margin + 1});
    canvas_.DrawLine(tip, {area.right, box.bottom - 2 * margin - 1});
  } else if (kind != NodeKind::Empty) {
    Font letter = canvas_.Tools().font;
    // Size 12 becomes 9, while size 1 would be cut to 0 and is held at 1.
    letter.size = std::max(static_cast<int>(letter.size * kLetterScale), 1);
    canvas_.SetFont(letter);
    DrawCentered(canvas_, GetKindLabel(kind), WithFarEdges(box), box.Width() - margin - 1);
  }
}

void WorldPainter::DrawExceptionGlyph(NodeKind kind, Rect rect) const {
  if (KindCategory(kind) != NodeCategory::Exception) return;
  const platform::Rect box = Map(rect);
  const platform::Rect oval =
      WithFarEdges(box).Inset(box.Width() / kGlyphMarginParts, box.Height() / kGlyphMarginParts);
  canvas_.DrawOval(oval);
  if (kind != NodeKind::Exclusion) return;
  const double radius = oval.Width() / 2.0;
  // The stroke is to end on the circle, where a point at 45 degrees lies radius / sqrt 2 from the
  // centre on each axis. A width of 40 gives 20 - 14 = 6 pixels in from the sides.
  const int inset = static_cast<int>(radius - std::trunc(radius / std::numbers::sqrt2));
  canvas_.DrawLine({oval.left + inset, oval.bottom - inset - 1},
                   {oval.right - inset - 1, oval.top + inset});
}

}  // namespace varnolt
