/*
 * Draws on the canvas of the object's window, after turning points and rectangles into the
 * platform's form. The tools are set on the canvas and read back from it, so no copy here can fall
 * out of step. The one thing kept in the object is the pen position, which DrawLine moves on and
 * LineTo starts from.
 */
#include "framework/graph_win.h"

#include <vector>

#include "platform/gui/window.h"

namespace varnolt {
namespace {

std::vector<platform::Point> ToPlatform(std::span<const Point> points) {
  std::vector<platform::Point> converted;
  converted.reserve(points.size());
  for (const Point point : points) converted.push_back(ToPlatform(point));
  return converted;
}

}  // namespace

// Looked up at each call and not stored, so drawing moves to another window as soon as SetWindow
// names one.
platform::Canvas& GraphWin::GetCanvas() const { return platform::CanvasOf(GetWindow()); }

DrawTools GraphWin::GetDrawTools() const { return GetCanvas().Tools(); }

void GraphWin::SetDrawTools(const DrawTools& tools) { GetCanvas().SetTools(tools); }

void GraphWin::SetPen(const Pen& pen) { GetCanvas().SetPen(pen); }

void GraphWin::SetBrush(const Brush& brush) { GetCanvas().SetBrush(brush); }

void GraphWin::SetFont(const Font& font) { GetCanvas().SetFont(font); }

void GraphWin::SetDrawMode(DrawMode mode) { GetCanvas().SetDrawMode(mode); }

void GraphWin::EraseClient() { GetCanvas().Clear(platform::kWhite); }

void GraphWin::DrawLine(Point from, Point to, bool startArrow, bool endArrow) {
  GetCanvas().DrawLine(ToPlatform(from), ToPlatform(to), startArrow, endArrow);
  // Lets LineTo carry on: after a line from (0, 0) to (10, 5), LineTo({20, 5}) starts at (10, 5).
  MoveTo(to);
}

// Leaves the pen position alone, so a LineTo after it does not start at the last of these points.
void GraphWin::DrawPolyline(std::span<const Point> points) {
  GetCanvas().DrawPolyline(ToPlatform(points));
}

void GraphWin::DrawPolygon(std::span<const Point> points) {
  GetCanvas().DrawPolygon(ToPlatform(points));
}

void GraphWin::DrawRect(const Rect& rect) { GetCanvas().DrawRect(ToPlatform(rect)); }

void GraphWin::DrawRoundRect(const Rect& rect, int ovalWidth, int ovalHeight) {
  GetCanvas().DrawRoundRect(ToPlatform(rect), {ovalWidth, ovalHeight});
}

void GraphWin::DrawOval(const Rect& rect) { GetCanvas().DrawOval(ToPlatform(rect)); }

void GraphWin::DrawArc(const Rect& oval, Point start, Point stop) {
  GetCanvas().DrawArc(ToPlatform(oval), ToPlatform(start), ToPlatform(stop));
}

void GraphWin::DrawPie(const Rect& oval, Point start, Point stop) {
  GetCanvas().DrawPie(ToPlatform(oval), ToPlatform(start), ToPlatform(stop));
}

void GraphWin::DrawIcon(Point topLeft, PictureId icon) {
  const platform::Picture picture = PictureSvg(icon);
  // The rectangle takes the picture's own size, so the icon is not scaled: one of 32 by 32 at (10,
  // 20) reaches to (42, 52).
  GetCanvas().DrawPicture(picture,
                          platform::Rect::At(ToPlatform(topLeft), platform::PictureSize(picture)));
}

// Letters rise above the given point, so a baseline at the top edge of the client area leaves most
// of the text out of sight.
void GraphWin::DrawText(Point baseline, std::string_view text) {
  GetCanvas().DrawText(ToPlatform(baseline), text);
}

}  // namespace varnolt
