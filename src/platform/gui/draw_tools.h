#pragma once

#include "platform/gui/color.h"

namespace platform {

enum class Pattern { Hollow = 1, Solid = 2, Dotted = 9 };

// With Xor, drawing a shape a second time takes it away again, and black inverts.
enum class DrawMode { Copy = 0, Xor = 2 };

enum class FontFamily { System = 0, Fixed = 1, Serif = 2, Sans = 3 };
enum class FontStyle { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct Pen {
  Color color = kBlack;
  Pattern pattern = Pattern::Solid;
  int width = 1;

  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color = kWhite;
  Pattern pattern = Pattern::Solid;

  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  FontFamily family = FontFamily::System;
  FontStyle style = FontStyle::Plain;
  int size = 12;  // points; every size from 1 up is drawn as asked

  friend constexpr bool operator==(const Font&, const Font&) = default;
};

// The font of dialogs and menus, and the one that a custom control starts with.
inline constexpr Font kDialogFont{.size = 10};

struct FontMetrics {
  int leading = 0;
  int ascent = 0;
  int descent = 0;

  constexpr int LineHeight() const { return leading + ascent + descent; }
};

struct DrawTools {
  Pen pen;
  Brush brush;
  Font font;
  DrawMode mode = DrawMode::Copy;
  Color textColor = kBlack;
  Color backColor = kWhite;  // behind the text, when that is opaque
  bool opaqueText = false;

  friend constexpr bool operator==(const DrawTools&, const DrawTools&) = default;
};

}  // namespace platform
