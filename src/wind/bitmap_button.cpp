/*
 * Paints a panel with a fitted picture, and asks for a repaint when the picture or the latched
 * state changes.
 */
#include "wind/bitmap_button.h"

namespace varnolt {
namespace {

// The second bevel alone is too easy to miss.
constexpr platform::Color kLatchedFace = platform::Color::FromRgb(0xB4CDEB);

}  // namespace

void BitmapButton::SetBitmap(PictureId bitmap) {
  bitmap_ = bitmap;
  Invalidate();
}

void BitmapButton::SetLatched(bool latched) {
  if (latched == latched_) return;
  latched_ = latched;
  Invalidate();
}

void BitmapButton::Paint(platform::Canvas& canvas, const platform::Rect& /*invalid*/) {
  const platform::Rect face = DrawPanel(canvas, ClientRect(), kBevel, CurrentRelief());
  if (latched_)
    FillSolidRect(canvas, DrawBevel(canvas, face, kBevel, CurrentRelief()), kLatchedFace);
  // Inset by one bevel even when not latched, so the picture keeps its size and place in both
  // states.
  DrawFitted(canvas, bitmap_, face.Inset(kBevelWidth, kBevelHeight));
}

}  // namespace varnolt
