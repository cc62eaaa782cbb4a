#pragma once

#include <array>
#include <cstdint>

#include "model/foundation/rect.h"
#include "model/tree/element_node.h"
#include "views/view_type.h"

namespace varnolt {

// What of a tree is printed, and on how many pages.
enum class TreePrintMode { Screen = 494, OnePage = 495, Tiled = 496, TileLayout = 114 };

// The user's options, with their defaults. The Preferences dialog edits a copy of the whole.
struct PrefsRecord {
  using CustomColors = std::array<std::uint32_t, 16>;

  static constexpr CustomColors AllWhite() {
    CustomColors colors{};
    colors.fill(0xFFFFFF);
    return colors;
  }

  OmitTags DefaultOmissions() const {
    return (omitStartTag ? kOmitStartTag : 0) | (omitEndTag ? kOmitEndTag : 0);
  }

  bool maximizeNewViews = true;
  ViewType newViewType = ViewType::HorizontalTree;
  bool savePreferences = false;
  bool maximizeFrame = true;
  Rect lastFrameRect;
  bool fullView = false;
  bool largeShelf = true;
  CustomColors customColors = AllWhite();  // 0xRRGGBB

  int minTextSize = 6;  // points
  int maxTextSize = 12;

  bool caseSensitive = false;
  bool omitStartTag = false;
  bool omitEndTag = true;

  float topMargin = 0.5F;  // inches
  float leftMargin = 0.5F;
  TreePrintMode treePrintMode = TreePrintMode::Screen;
  int tiledTextSize = 12;
  bool printAllPages = true;
};

inline PrefsRecord ThePrefs;

}  // namespace varnolt
