/*
 * Draws text, lines, shapes, pictures and bitmaps with the QPainter that a surface hands out.
 * Drawing with the tools goes through a short-lived Ink, which takes the painter, sets up Xor if
 * asked and puts the mode back when it goes. Level and upright lines and plain rectangles pass
 * through Bar and Fill as whole pixels; other outlines become a QPainterPath for Stroke or Shape.
 * Without a painter nothing is drawn.
 */
#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

#include "platform/gui/qt/assets.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/surface.h"

namespace platform {
namespace {

constexpr qreal kArrowAngle = 25;
constexpr int kArrowLengthInPens = 8;

// The tools applied to a surface for one drawing operation.
class Ink {
 public:
  Ink(Surface& surface, const DrawTools& tools) : painter_(surface.Paint()), tools_(tools) {
    // Pages that keep vectors have no raster operations.
    inverts_ = painter_ && tools.mode == DrawMode::Xor && surface.PixelRatio() > 0;
    if (inverts_) painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  Ink(const Ink&) = delete;
  Ink& operator=(const Ink&) = delete;
  ~Ink() {
    // The painter outlives this Ink, and without the reset later drawing on it would go on in Xor.
    if (inverts_) painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  // 0 for a hollow pen.
  int PenWidth() const {
    return tools_.pen.pattern == Pattern::Hollow ? 0 : std::max(1, tools_.pen.width);
  }

  // Where the middle of the pen must be for its edges to lie on the pixel grid.
  QPointF OnGrid(Point point) const {
    // A pen of width 1 at x = 10 has its middle at 10.5 and covers 10 to 11; one of width 2 stays
    // at 10 and covers 9 to 11.
    const qreal shift = PenWidth() % 2 == 1 ? 0.5 : 0;
    return {point.x + shift, point.y + shift};
  }

  // The path of the pen's middle for an outline inside `rect`.
  QRectF Inside(const Rect& rect) const {
    const qreal half = PenWidth() / 2.0;
    return QRectF(ToQt(rect)).adjusted(half, half, -half, -half);
  }

  void Fill(const Rect& rect, Color color) {
    if (!painter_ || rect.IsEmpty()) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->fillRect(ToQt(rect), Mixed(color));
  }

  // A horizontal or vertical piece of line, exact to the pixel.
  void Bar(const Rect& bar) {
    const int dot = PenWidth();
    if (dot == 0 || bar.IsEmpty()) return;
    if (tools_.pen.pattern != Pattern::Dotted) return Fill(bar, tools_.pen.color);
    // Dots are squares as wide as the pen, set like a checkerboard: with a width of 2 and y = 0,
    // those at x = 0 and 4 are filled and the one at 2 is left out.
    for (int y = bar.top; y < bar.bottom; y += dot) {
      for (int x = bar.left; x < bar.right; x += dot) {
        if ((x + y) / dot % 2 != 0) continue;
        Fill({x, y, std::min(x + dot, bar.right), std::min(y + dot, bar.bottom)}, tools_.pen.color);
      }
    }
  }

  void Stroke(const QPainterPath& path) { Draw(path, Qt::NoBrush); }

  void Shape(const QPainterPath& path) {
    const bool hollow = tools_.brush.pattern == Pattern::Hollow;
    Draw(path, hollow ? QBrush() : QBrush(Mixed(tools_.brush.color)));
  }

  void Text(Point baseline, const QString& text, const QFont& font) {
    if (!painter_) return;
    painter_->setFont(font);
    painter_->setPen(Mixed(tools_.textColor));
    painter_->drawText(ToQt(baseline), text);
  }

 private:
  // Xor combines the destination with the inverted color: black becomes all ones and flips what is
  // there, white becomes zeros and changes nothing.
  QColor Mixed(Color color) const { return ToQt(inverts_ ? Color::FromRgb(~color.Rgb()) : color); }

  void Draw(const QPainterPath& path, const QBrush& brush) {
    if (!painter_) return;
    QPen pen(Mixed(tools_.pen.color), PenWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (tools_.pen.pattern == Pattern::Dotted) pen.setStyle(Qt::DotLine);
    // Qt draws a pen of width 0 as a line one pixel wide, so a hollow pen needs NoPen.
    if (PenWidth() == 0) pen.setStyle(Qt::NoPen);
    // Partly covered edge pixels would not come back when the same path is drawn in Xor twice.
    painter_->setRenderHint(QPainter::Antialiasing, !inverts_);
    painter_->setPen(pen);
    painter_->setBrush(brush);
    painter_->drawPath(path);
  }

  QPainter* painter_;
  const DrawTools& tools_;
  bool inverts_;
};

QPainterPath PathThrough(const Ink& ink, std::span<const Point> points) {
  QPainterPath path(ink.OnGrid(points.front()));
  for (const Point point : points.subspan(1)) path.lineTo(ink.OnGrid(point));
  return path;
}

void DrawArrowhead(Ink& ink, Point tip, Point tail) {
  QLineF barb(ink.OnGrid(tip), ink.OnGrid(tail));
  // The line from the tip gets the barb's length, 16 for a pen of width 2, and is turned 25
  // degrees to one side, then 50 back to the other. The tip stays put, so one path joins both
  // barbs there.
  barb.setLength(kArrowLengthInPens * ink.PenWidth());
  barb.setAngle(barb.angle() + kArrowAngle);
  QPainterPath path(barb.p2());
  path.lineTo(barb.p1());
  barb.setAngle(barb.angle() - 2 * kArrowAngle);
  path.lineTo(barb.p2());
  ink.Stroke(path);
}

// Qt measures an ellipse's angles as if it were stretched to a circle.
qreal AngleOn(const QRectF& oval, Point point) {
  // Scaling x by the height and y by the width works like dividing each by its own size, but
  // cannot divide by zero. In an oval 20 wide and 10 high, a point 10 right of the center and 5
  // below it becomes (100, 100), which is 315 degrees.
  const QPointF away = QPointF(ToQt(point)) - oval.center();
  return QLineF({0, 0}, {away.x() * oval.height(), away.y() * oval.width()}).angle();
}

QPainterPath ArcPath(const QRectF& oval, Point start, Point stop) {
  const qreal from = AngleOn(oval, start);
  const qreal sweep = AngleOn(oval, stop) - from;
  QPainterPath path;
  path.arcMoveTo(oval, from);
  // The arc runs counterclockwise. From 350 to 10 degrees the difference is -340, so the sweep is
  // 20; equal angles give 0 and thus the whole oval.
  path.arcTo(oval, from, sweep > 0 ? sweep : sweep + 360);
  return path;
}

Rect Normalized(const Rect& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// TextWidth and DrawText both come through here, so the measured text is the drawn text.
QString OneLine(std::string_view text) {
  QString line = ToQt(text);
  for (QChar& character : line) {
    if (character < QChar::Space) character = QChar::Space;
  }
  return line;
}

}  // namespace

Rect Canvas::Bounds() const { return surface_.Bounds(); }
int Canvas::DotsPerInch() const { return surface_.DotsPerInch(); }
std::optional<Rect> Canvas::Clip() const { return surface_.Clip(); }
void Canvas::SetClip(std::optional<Rect> clip) { surface_.SetClip(clip); }
bool Canvas::OpenPicture(const Rect& area) { return surface_.OpenPicture(area); }
Bitmap Canvas::ClosePicture() { return surface_.ClosePicture(); }

FontMetrics Canvas::Metrics() const {
  const QFontMetricsF& metrics = Realize(tools_.font, DotsPerInch()).metrics;
  return {.leading = std::max(0, qRound(metrics.leading())),
          .ascent = std::max(1, qRound(metrics.ascent())),
          .descent = qCeil(metrics.descent())};
}

int Canvas::TextWidth(std::string_view text) const {
  return qCeil(Realize(tools_.font, DotsPerInch()).metrics.horizontalAdvance(OneLine(text)));
}

void Canvas::DrawText(Point baseline, std::string_view text) {
  Ink ink(surface_, tools_);
  if (tools_.opaqueText) {
    const FontMetrics metrics = Metrics();
    ink.Fill({baseline.x, baseline.y - metrics.ascent, baseline.x + TextWidth(text),
              baseline.y + metrics.descent},
             tools_.backColor);
  }
  ink.Text(baseline, OneLine(text), Realize(tools_.font, DotsPerInch()).font);
}

void Canvas::DrawTextIn(const Rect& box, std::string_view text, TextAlign align) {
  const QFontMetricsF& real = Realize(tools_.font, DotsPerInch()).metrics;
  const std::string shown = FromQt(real.elidedText(OneLine(text), Qt::ElideRight, box.Width()));
  // Measured after eliding, as the shortened text is what gets aligned. In a box 100 wide, text of
  // 60 leaves 40, so it is indented by 20 when centered and by 40 at the right.
  const int spare = box.Width() - TextWidth(shown);
  const int indent = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
  const FontMetrics metrics = Metrics();
  const int top = box.top + (box.Height() - metrics.ascent - metrics.descent) / 2;
  DrawText({box.left + indent, top + metrics.ascent}, shown);
}

void Canvas::Clear(Color color) { FillRect(Bounds(), color); }

void Canvas::FillRect(const Rect& rect, Color color) {
  const DrawTools plain;
  Ink(surface_, plain).Fill(rect, color);
}

void Canvas::DrawLine(Point from, Point to, bool startArrow, bool endArrow) {
  Ink ink(surface_, tools_);
  if (from.x == to.x || from.y == to.y) {
    const Rect line = Normalized({from.x, from.y, to.x, to.y});
    // Both end points are covered. A pen of width 3 from (10, 5) to (20, 5) has 1 before and 2
    // after, so the bar goes from (9, 4) to (22, 7).
    const int before = ink.PenWidth() / 2;
    const int after = ink.PenWidth() - before;
    ink.Bar({line.left - before, line.top - before, line.right + after, line.bottom + after});
  } else {
    const Point ends[] = {from, to};
    ink.Stroke(PathThrough(ink, ends));
  }
  if (startArrow) DrawArrowhead(ink, from, to);
  if (endArrow) DrawArrowhead(ink, to, from);
}

void Canvas::DrawPolyline(std::span<const Point> points) {
  if (points.empty()) return;
  Ink ink(surface_, tools_);
  ink.Stroke(PathThrough(ink, points));
}

void Canvas::DrawArc(const Rect& oval, Point start, Point stop) {
  Ink ink(surface_, tools_);
  ink.Stroke(ArcPath(ink.Inside(Normalized(oval)), start, stop));
}

void Canvas::DrawRect(const Rect& rect) {
  Ink ink(surface_, tools_);
  const Rect outer = Normalized(rect);
  const Rect inner = outer.Inset(ink.PenWidth(), ink.PenWidth());
  // When the pen leaves no room inside, the whole rectangle is pen.
  if (inner.IsEmpty()) return ink.Bar(outer);
  if (tools_.brush.pattern != Pattern::Hollow) ink.Fill(inner, tools_.brush.color);
  // No two pieces overlap, or Xor would undo the corners.
  ink.Bar({outer.left, outer.top, outer.right, inner.top});
  ink.Bar({outer.left, inner.bottom, outer.right, outer.bottom});
  ink.Bar({outer.left, inner.top, inner.left, inner.bottom});
  ink.Bar({inner.right, inner.top, outer.right, inner.bottom});
}

void Canvas::DrawRoundRect(const Rect& rect, Size cornerOval) {
  Ink ink(surface_, tools_);
  QPainterPath path;
  path.addRoundedRect(ink.Inside(Normalized(rect)), cornerOval.width / 2.0,
                      cornerOval.height / 2.0);
  ink.Shape(path);
}

void Canvas::DrawOval(const Rect& rect) {
  Ink ink(surface_, tools_);
  QPainterPath path;
  path.addEllipse(ink.Inside(Normalized(rect)));
  ink.Shape(path);
}

void Canvas::DrawPie(const Rect& oval, Point start, Point stop) {
  Ink ink(surface_, tools_);
  const QRectF inside = ink.Inside(Normalized(oval));
  QPainterPath path = ArcPath(inside, start, stop);
  // This edge goes from the arc's end to the center; closing adds the one back to the arc's start.
  path.lineTo(inside.center());
  path.closeSubpath();
  ink.Shape(path);
}

void Canvas::DrawPolygon(std::span<const Point> points) {
  if (points.empty()) return;
  Ink ink(surface_, tools_);
  QPainterPath path = PathThrough(ink, points);
  path.closeSubpath();
  ink.Shape(path);
}

void Canvas::DrawPicture(Picture picture, const Rect& target) {
  QPainter* painter = surface_.Paint();
  if (!painter || target.IsEmpty()) return;
  const QRect place = ToQt(target);
  // A ratio of 0 marks a surface that keeps vectors, so the picture must not be turned into
  // pixels.
  if (surface_.PixelRatio() == 0) return RenderVectors(picture, *painter, place);
  painter->drawImage(place.topLeft(), Rasterize(picture, place.size(), surface_.PixelRatio()));
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const Rect& target) {
  QPainter* painter = surface_.Paint();
  if (!painter || !bitmap) return;
  // An image that already has the target's size in device pixels, such as 200 by 100 for 100 by 50
  // at a ratio of 2, is not fitted to the target again.
  if (bitmap->image.size() == ToQt(target.GetSize()) * surface_.PixelRatio()) {
    painter->drawImage(ToQt(target.TopLeft()), bitmap->image);
  } else {
    painter->drawImage(ToQt(target), bitmap->image);
  }
}

}  // namespace platform
