/*
 * Draws bevels, panels and pictures from solid rectangles and scaled drawings. DrawPanel builds on
 * DrawBevel, and both return the inner face so that callers can nest further bevels or contents in
 * it. Picture placement is worked out apart from the drawing.
 */
#include "wind/control_painting.h"

#include <algorithm>

namespace varnolt {
namespace {

constexpr int kSlopeUnit = 256;

// How far line `line` of a band reaches into the bar beside it.
int MitreReach(platform::Size thickness, int line) {
  const int slope = (thickness.width * kSlopeUnit + thickness.height / 2) / thickness.height;
  return slope * (line + 1) / kSlopeUnit;
}

platform::Size FittedSize(platform::Size picture, platform::Size room) {
  const int multiple = std::min(room.width / picture.width, room.height / picture.height);
  if (multiple > 0) return {picture.width * multiple, picture.height * multiple};
  // Reached when the picture exceeds the room in some direction. The tighter side decides: 40 by
  // 20 in a room of 30 by 30 becomes 30 by 15.
  return {std::min(room.width, picture.width * room.height / picture.height),
          std::min(room.height, picture.height * room.width / picture.width)};
}

}  // namespace

void FillSolidRect(platform::Canvas& canvas, const platform::Rect& rect, platform::Color color) {
  if (!rect.IsEmpty()) canvas.FillRect(rect, color);
}

platform::Rect DrawBevel(platform::Canvas& canvas, const platform::Rect& rect,
                         platform::Size thickness, Relief relief) {
  const bool sunken = relief == Relief::Sunken;
  const platform::Color topLeft = sunken ? platform::kButtonShadow : platform::kButtonHighlight;
  const platform::Color bottomRight = sunken ? platform::kButtonHighlight : platform::kButtonShadow;
  const platform::Rect face = rect.Inset(thickness.width, thickness.height);

  // The side bars take the full height, corners included; the bands drawn afterwards paint over
  // their share of two corners.
  FillSolidRect(canvas, {rect.left, rect.top, face.left, rect.bottom}, topLeft);
  FillSolidRect(canvas, {face.right, rect.top, rect.right, rect.bottom}, bottomRight);
  // Lines run outwards from the face, each reaching at least as far as the one before, which makes
  // the diagonal at the top right and bottom left.
  for (int line = 0; line < thickness.height; ++line) {
    const int reach = MitreReach(thickness, line);
    const int above = face.top - line - 1;
    const int below = face.bottom + line;
    FillSolidRect(canvas, {face.left, above, face.right + reach, above + 1}, topLeft);
    FillSolidRect(canvas, {face.left - reach, below, face.right, below + 1}, bottomRight);
  }
  return face;
}

platform::Rect DrawPanel(platform::Canvas& canvas, const platform::Rect& rect,
                         platform::Size thickness, Relief relief) {
  const platform::Rect face = DrawBevel(canvas, rect, thickness, relief);
  FillSolidRect(canvas, face, platform::kButtonFace);
  return face;
}

platform::Rect FitPicture(platform::Size picture, const platform::Rect& area) {
  // Also keeps the divisions in FittedSize from dividing by zero.
  if (area.IsEmpty() || picture.width <= 0 || picture.height <= 0) return {};
  const platform::Size size = FittedSize(picture, area.GetSize());
  const platform::Point margin{(area.Width() - size.width) / 2, (area.Height() - size.height) / 2};
  return platform::Rect::At(area.TopLeft() + margin, size);
}

void DrawFitted(platform::Canvas& canvas, PictureId picture, const platform::Rect& area) {
  const platform::Picture drawing = PictureSvg(picture);
  const platform::Rect place = FitPicture(platform::PictureSize(drawing), area);
  // A very flat picture can shrink to nothing: 100 by 1 in an area of 10 by 10 gets a height of 0.
  if (!place.IsEmpty()) canvas.DrawPicture(drawing, place);
}

}  // namespace varnolt
