#pragma once

#include "platform/gui/canvas.h"
#include "resources/pictures.h"

namespace varnolt {

// The width of a bevel's left and right bars, and the height of its top and bottom bands.
inline constexpr int kBevelWidth = 2;
inline constexpr int kBevelHeight = 2;
inline constexpr platform::Size kBevel{kBevelWidth, kBevelHeight};
inline constexpr platform::Size kThinBevel{kBevelWidth / 2, kBevelHeight / 2};

// Raised is light at the top and left, sunken at the bottom and right.
enum class Relief { Raised, Sunken };

void FillSolidRect(platform::Canvas& canvas, const platform::Rect& rect, platform::Color color);

// Draws a bevel with mitred corners inside `rect`, and returns the face that it leaves.
platform::Rect DrawBevel(platform::Canvas& canvas, const platform::Rect& rect,
                         platform::Size thickness, Relief relief);

// Draws a bevel and fills its face with the button colour.
platform::Rect DrawPanel(platform::Canvas& canvas, const platform::Rect& rect,
                         platform::Size thickness, Relief relief);

// Where a picture goes in `area`: centred, at the largest whole multiple of its size that fits, so
// that its lines stay on the pixel grid. One that is too large shrinks and keeps its proportions.
platform::Rect FitPicture(platform::Size picture, const platform::Rect& area);

// Draws nothing for an id without a picture.
void DrawFitted(platform::Canvas& canvas, PictureId picture, const platform::Rect& area);

}  // namespace varnolt
