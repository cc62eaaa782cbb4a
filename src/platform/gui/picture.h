#pragma once

#include <string_view>

#include "platform/gui/geometry.h"

namespace platform {

// A drawing, given as SVG text that lives as long as the program. Empty text is no picture.
struct Picture {
  std::string_view svg;

  constexpr Picture() = default;
  constexpr Picture(std::string_view text) : svg(text) {}

  friend constexpr bool operator==(Picture, Picture) = default;
};

// The width and height that the SVG states; 0 by 0 for text that is no SVG.
Size PictureSize(Picture picture);

// Without a picture, the ordinary arrow.
struct Cursor {
  Picture picture;
  Point hotSpot;

  friend constexpr bool operator==(Cursor, Cursor) = default;
};

inline constexpr Cursor kArrowCursor;

}  // namespace platform
