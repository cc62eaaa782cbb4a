/*
 * Chooses an item's colours and draws the shape behind its label. SetItemColours must come first:
 * it leaves pen, brush and text colour in the view, and DrawNode then fills with that brush and
 * keeps that pen's width. DrawNode runs the glyph function of the shape three times, for the fill,
 * the upper left edges and the lower right edges, changing only the pen in between.
 */
#include "views/layout/item_symbols.h"

#include <utility>
#include <vector>

#include "views/layout/tree_win.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

using platform::Color;
using platform::kBlack;
using platform::kWhite;

constexpr Color kInvalidFill = Color::FromRgb(0xFF0000);
constexpr Color kNoContentFill = Color::FromRgb(0xFFFF00);
constexpr int kWidePen = 2;
constexpr int kUnderlineDistanceParts = 6;

// A print job puts its own colours in the table; the preview leaves the screen's there.
Color PrintInk(const TreeWin& view) {
  return view.GetWindowType() == WindowType::Printer ? GetTreeColor(TreeColor::Text) : kBlack;
}

// The pen takes the text's colour, so choosing an ink also decides the colour of lines.
void UseColors(DrawTools& tools, Color fill, Color ink) {
  tools.brush.color = fill;
  tools.pen.color = ink;
  tools.textColor = ink;
}

void UseFill(DrawTools& tools, TreeColor fill) {
  UseColors(tools, GetTreeColor(fill), GetTreeColor(TreeColor::Text));
}

void UseNameColors(DrawTools& tools, const TreeViewNode& item) {
  const ElementNode* definition = item.ModelNode() ? item.ModelNode()->Definition() : nullptr;
  // An item with children counts as expanded whatever its definition says. Yellow is left for one
  // without children that has no definition, or whose definition has no content while
  // RecursionGuard holds.
  if (item.FirstChild() || (definition && !RecursionGuard(item))) {
    UseFill(tools, TreeColor::ExpandedFill);
  } else if (definition && definition->HasContent()) {
    UseFill(tools, TreeColor::ExpandableFill);
  } else {
    UseColors(tools, kNoContentFill, kBlack);
  }
}

void UseKindColors(DrawTools& tools, const TreeViewNode& item) {
  // These two kinds keep the tools as the view had them.
  if (item.Kind() == NodeKind::Ellipsis || item.Kind() == NodeKind::One) return;
  switch (item.Category()) {
    case NodeCategory::Occurrence: UseFill(tools, TreeColor::Connectors); break;
    // Only the pen changes, as a connector consists of lines.
    case NodeCategory::Connector: tools.pen.color = GetTreeColor(TreeColor::Connectors); break;
    case NodeCategory::Exception: UseFill(tools, TreeColor::ExpandedFill); break;
    case NodeCategory::Element:
    case NodeCategory::NamedGroup: UseNameColors(tools, item); break;
    default: UseFill(tools, TreeColor::TerminalFill); break;
  }
}

bool LooksReadOnly(const TreeViewNode& item) {
  const ReadOnlyState state = ItemReadOnlyState(&item);
  return state == ReadOnlyState::DefinitionOnly || state == ReadOnlyState::NodeAndDefinition;
}

// The first case that applies wins, so selection hides an invalid mark, and an invalid item shows
// red even when it is read-only.
void UseScreenColors(DrawTools& tools, const TreeViewNode& item, ItemMode mode) {
  const bool isLines = item.Category() == NodeCategory::Connector && !item.IsEllipsis();
  const bool selected = mode == ItemMode::Selected;
  if (isLines && mode != ItemMode::AsViewDecides) {
    const TreeColor color = selected ? TreeColor::SelectedFill : TreeColor::Background;
    // Rubbing out needs the same width as selecting, or the rims of the selected strokes would
    // remain.
    tools.pen = {.color = GetTreeColor(color), .width = kWidePen};
  } else if (selected) {
    UseColors(tools, GetTreeColor(TreeColor::SelectedFill), GetTreeColor(TreeColor::SelectedText));
  } else if (item.IsEllipsis()) {
    UseFill(tools, TreeColor::ExpandableFill);
  } else if (item.ModelNode() && !item.ModelNode()->ValidMark()) {
    // A connector has no fill to turn red, so its lines take the colour; white is for text on the
    // red box.
    UseColors(tools, kInvalidFill, isLines ? kInvalidFill : kWhite);
  } else if (LooksReadOnly(item)) {
    UseFill(tools, TreeColor::ReadOnlyFill);
  } else {
    UseKindColors(tools, item);
  }
}

// The upper left edges face the light.
enum class GlyphPart { Fill, UpperLeft, LowerRight };

// `upperLeft` ends where `lowerRight` begins.
void DrawOutline(const TreeWin& view, GlyphPart part, std::vector<Point> upperLeft,
                 const std::vector<Point>& lowerRight) {
  if (part == GlyphPart::Fill) {
    // Both lists hold the point where they meet; the second copy is skipped.
    upperLeft.insert(upperLeft.end(), lowerRight.begin() + 1, lowerRight.end());
    view.Painter().DrawPolygon(upperLeft);
  } else {
    view.Painter().DrawPolyline(part == GlyphPart::UpperLeft ? upperLeft : lowerRight);
  }
}

void DrawBoxGlyph(const TreeWin& view, const TreeViewNode& item, GlyphPart part, Rect box) {
  const WorldPainter painter = view.Painter();
  const Point topRight(box.Right(), box.Top());
  const Point bottomLeft(box.Left(), box.Bottom());
  switch (part) {
    case GlyphPart::Fill:
      if (!view.IsPrinting()) painter.DrawRect(box);
      break;
    case GlyphPart::UpperLeft:
      // Merged content is not shown by itself and leaves out its left edge, while the indicator
      // before it leaves out its right edge below.
      if (item.IsShown()) painter.DrawLine(bottomLeft, box.TopLeft());
      painter.DrawLine(box.TopLeft(), topRight);
      break;
    case GlyphPart::LowerRight:
      if (!item.MergedContent()) painter.DrawLine(topRight, box.BottomRight());
      painter.DrawLine(box.BottomRight(), bottomLeft);
      break;
  }
}

void DrawOvalGlyph(const TreeWin& view, GlyphPart part, Rect box) {
  const WorldPainter painter = view.Painter();
  const Point topRight(box.Right(), box.Top());
  const Point bottomLeft(box.Left(), box.Bottom());
  switch (part) {
    case GlyphPart::Fill:
      if (!view.IsPrinting()) painter.DrawOval(box);
      break;
    // The two arcs run between the same corners in opposite order and so complete the oval.
    case GlyphPart::UpperLeft: painter.DrawArc(box, topRight, bottomLeft); break;
    case GlyphPart::LowerRight: painter.DrawArc(box, bottomLeft, topRight); break;
  }
}

void DrawTagGlyph(const TreeWin& view, const TreeViewNode& item, GlyphPart part, Rect box) {
  const Point bottomLeft(box.Left(), box.Bottom());
  const Point tip(box.Right(), box.Center().V());
  const int shoulder = box.Right() - DrawnTagPoint(view);
  // For merged content the outline starts at the top left, which shrinks its left edge to nothing.
  const Point start = item.IsShown() || part == GlyphPart::Fill ? bottomLeft : box.TopLeft();
  DrawOutline(view, part, {start, box.TopLeft(), {shoulder, box.Top()}, tip},
              {tip, {shoulder, box.Bottom()}, bottomLeft});
}

void DrawStarGlyph(const TreeWin& view, GlyphPart part, Rect box) {
  const auto at = [box](int h, int v) {  // in thousandths
    // Multiplies before dividing, as the integer quotient of h and 1000 would be 0 for every
    // point: a width of 40 puts 498 at 19.
    return box.TopLeft() + Point(box.Width() * h / 1000, box.Height() * v / 1000);
  };
  DrawOutline(view, part,
              {at(181, 988), at(261, 626), at(2, 380), at(352, 337), at(498, 0), at(642, 338)},
              {at(642, 338), at(993, 377), at(731, 626), at(801, 990), at(498, 805), at(181, 988)});
}

}  // namespace

void SetItemColours(TreeWin& view, const TreeViewNode& item, ItemMode mode) {
  DrawTools tools = view.GetDrawTools();
  if (view.IsPrinting()) {
    UseColors(tools, kWhite, PrintInk(view));
  } else {
    // An indicator takes the colours of its merged content, so the box they share has one colour.
    const TreeViewNode* content = item.MergedContent();
    UseScreenColors(tools, content ? *content : item, mode);
  }
  view.SetDrawTools(tools);
}

void DrawNode(TreeWin& view, const TreeViewNode& item, NodeShape shape, Rect box, ItemMode mode) {
  const platform::ToolsGuard tools(view.GetCanvas());
  const auto draw = [&](GlyphPart part, const Pen& pen) {
    view.SetPen(pen);
    switch (shape) {
      case NodeShape::Box:
      case NodeShape::UnderlinedBox: DrawBoxGlyph(view, item, part, box); break;
      case NodeShape::Oval: DrawOvalGlyph(view, part, box); break;
      case NodeShape::Star: DrawStarGlyph(view, part, box); break;
      case NodeShape::Tag: DrawTagGlyph(view, item, part, box); break;
    }
  };

  Color upperLeft = view.IsPrinting() ? PrintInk(view) : GetTreeColor(TreeColor::BoxTop);
  Color lowerRight = view.IsPrinting() ? PrintInk(view) : GetTreeColor(TreeColor::BoxBottom);
  if (mode == ItemMode::Selected) std::swap(upperLeft, lowerRight);
  // Must be read before the fill, which replaces the view's pen with a hollow one.
  const int penWidth = view.GetDrawTools().pen.width;
  // The fill comes first because it would cover edges drawn before it.
  draw(GlyphPart::Fill, {.pattern = platform::Pattern::Hollow});
  draw(GlyphPart::UpperLeft, {.color = upperLeft, .width = penWidth});
  draw(GlyphPart::LowerRight, {.color = lowerRight, .width = penWidth});

  if (shape == NodeShape::UnderlinedBox) {
    // Lies below the box, by a sixth of its height: a box from 0 to 24 is underlined at 28.
    const int level = box.Bottom() + box.Height() / kUnderlineDistanceParts;
    view.SetPen({.color = lowerRight, .width = kWidePen});
    view.Painter().DrawLine({box.Right(), level}, {box.Left(), level});
  }
}

int DrawnTagPoint(const TreeWin& view) {
  // The length counts as device units here, so it has to pass through the mapping before it can be
  // used with boxes.
  const int length = TagPointLength(view.FontHeight());
  return view.Mapping().DeviceToWorldSize({length, length}).H();
}

}  // namespace varnolt
