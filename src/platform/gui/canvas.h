#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/gui/draw_tools.h"
#include "platform/gui/geometry.h"
#include "platform/gui/picture.h"

namespace platform {

class Surface;
struct BitmapPixels;

// What was drawn between Canvas::OpenPicture and Canvas::ClosePicture.
using Bitmap = std::shared_ptr<const BitmapPixels>;

enum class TextAlign { Left, Center, Right };

// Draws and measures on a window, an off-screen picture or a printer page, at any time. It keeps
// its tools from one event to the next. Get one with CanvasOf.
class Canvas {
 public:
  explicit Canvas(Surface& surface) : surface_(surface) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  const DrawTools& Tools() const { return tools_; }
  void SetTools(const DrawTools& tools) { tools_ = tools; }
  void SetPen(const Pen& pen) { tools_.pen = pen; }
  void SetBrush(const Brush& brush) { tools_.brush = brush; }
  void SetFont(const Font& font) { tools_.font = font; }
  void SetDrawMode(DrawMode mode) { tools_.mode = mode; }
  void SetTextColor(Color color) { tools_.textColor = color; }
  void SetBackColor(Color color) { tools_.backColor = color; }

  Rect Bounds() const;
  int DotsPerInch() const;
  std::optional<Rect> Clip() const;
  void SetClip(std::optional<Rect> clip);

  FontMetrics Metrics() const;
  int TextWidth(std::string_view text) const;
  void DrawText(Point baseline, std::string_view text);
  // One line, centred vertically; what does not fit is cut off with an ellipsis.
  void DrawTextIn(const Rect& box, std::string_view text, TextAlign align = TextAlign::Left);

  // These two ignore the tools.
  void Clear(Color color);
  void FillRect(const Rect& rect, Color color);

  // Lines are drawn with the pen and cover both of their end points.
  void DrawLine(Point from, Point to, bool startArrow = false, bool endArrow = false);
  void DrawPolyline(std::span<const Point> points);
  // Anticlockwise, from the direction of `start` to that of `stop`.
  void DrawArc(const Rect& oval, Point start, Point stop);

  // Shapes are filled with the brush and outlined with the pen, inside their rectangle.
  void DrawRect(const Rect& rect);
  void DrawRoundRect(const Rect& rect, Size cornerOval);
  void DrawOval(const Rect& rect);
  void DrawPie(const Rect& oval, Point start, Point stop);
  void DrawPolygon(std::span<const Point> points);

  // Scaled to fill `target`.
  void DrawPicture(Picture picture, const Rect& target);
  void DrawBitmap(const Bitmap& bitmap, const Rect& target);

  // Sends all drawing in `area` to an off-screen picture until ClosePicture. Fails for an empty
  // area, while another picture is open, and on a printer, whose pages stay vectors.
  bool OpenPicture(const Rect& area);
  // Null when no picture was open.
  Bitmap ClosePicture();

 private:
  Surface& surface_;
  DrawTools tools_;
};

// Puts a canvas's tools and clip back when it goes out of scope.
class ToolsGuard {
 public:
  explicit ToolsGuard(Canvas& canvas)
      : canvas_(canvas), tools_(canvas.Tools()), clip_(canvas.Clip()) {}
  ToolsGuard(const ToolsGuard&) = delete;
  ToolsGuard& operator=(const ToolsGuard&) = delete;
  ~ToolsGuard() {
    canvas_.SetTools(tools_);
    canvas_.SetClip(clip_);
  }

 private:
  Canvas& canvas_;
  DrawTools tools_;
  std::optional<Rect> clip_;
};

}  // namespace platform
