#pragma once

#include <span>

#include "framework/base_win.h"
#include "platform/gui/canvas.h"
#include "resources/pictures.h"

namespace varnolt {

// A window that draws, in its client coordinates, with tools that last from event to event.
class GraphWin : public BaseWin {
 public:
  std::string_view ClassName() const override { return "GraphWin"; }

  // For what is not offered below. It follows SetWindow; do not keep it beyond the event.
  platform::Canvas& GetCanvas() const;

  DrawTools GetDrawTools() const;
  void SetDrawTools(const DrawTools& tools);
  void SetPen(const Pen& pen);
  void SetBrush(const Brush& brush);
  void SetFont(const Font& font);
  void SetDrawMode(DrawMode mode);

  // Paints the client area white and leaves the tools as they were.
  void EraseClient();

  // The pen's position is where the last line ended, or where it was moved to.
  void MoveTo(Point point) { penPosition_ = point; }
  void LineTo(Point to) { DrawLine(penPosition_, to); }
  void DrawLine(Point from, Point to, bool startArrow = false, bool endArrow = false);
  void DrawPolyline(std::span<const Point> points);
  void DrawPolygon(std::span<const Point> points);

  void DrawRect(const Rect& rect);
  void DrawRoundRect(const Rect& rect, int ovalWidth, int ovalHeight);
  void DrawOval(const Rect& rect);
  // Anticlockwise, from the direction of `start` to that of `stop`.
  void DrawArc(const Rect& oval, Point start, Point stop);
  void DrawPie(const Rect& oval, Point start, Point stop);

  void DrawIcon(Point topLeft, PictureId icon);
  void DrawText(Point baseline, std::string_view text);

 private:
  Point penPosition_;
};

}  // namespace varnolt
