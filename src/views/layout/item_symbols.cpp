#include "views/layout/item_symbols.h"

#include <array>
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
  if (item.FirstChild() || (definition && !RecursionGuard(item))) {
    UseFill(tools, TreeColor::ExpandedFill);
  } else if (definition && definition->HasContent()) {
    UseFill(tools, TreeColor::ExpandableFill);
  } else {
    UseColors(tools, kNoContentFill, kBlack);
  }
}

void UseKindColors(DrawTools& tools, const TreeViewNode& item) {
  if (item.Kind() == NodeKind::Ellipsis || item.Kind() == NodeKind::One) return;
  switch (item.Category()) {
    case NodeCategory::Occurrence: UseFill(tools, TreeColor::Connectors); break;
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

void UseScreenColors(DrawTools& tools, const TreeViewNode& item, ItemMode mode) {
  const bool isLines = item.Category() == NodeCategory::Connector && !item.IsEllipsis();
  const bool selected = mode == ItemMode::Selected;
  if (isLines && mode != ItemMode::AsViewDecides) {
    const TreeColor color = selected ? TreeColor::SelectedFill : TreeColor::Background;
    tools.pen = {.color = GetTreeColor(color), .width = kWidePen};
  } else if (selected) {
    UseColors(tools, GetTreeColor(TreeColor::SelectedFill), GetTreeColor(TreeColor::SelectedText));
  } else if (item.IsEllipsis()) {
    UseFill(tools, TreeColor::ExpandableFill);
  } else if (item.ModelNode() && !item.ModelNode()->ValidMark()) {
    UseColors(tools, kInvalidFill, isLines ? kInvalidFill : kWhite);
  } else if (LooksReadOnly(item)) {
    UseFill(tools, TreeColor::ReadOnlyFill);
  } else {
    UseKindColors(tools, item);
  }
}

// A shape's outline, as the side that faces the light and the side that does not.
struct Outline {
  std::vector<Point> upperLeft;
  std::vector<Point> lowerRight;

  std::vector<Point> Whole() const {
    std::vector<Point> points = upperLeft;
    points.insert(points.end(), lowerRight.begin() + 1, lowerRight.end());
    return points;
  }
};

Outline BoxOutline(Rect box) {
  const Point topRight(box.Right(), box.Top());
  const Point bottomLeft(box.Left(), box.Bottom());
  return {{bottomLeft, box.TopLeft(), topRight}, {topRight, box.BottomRight(), bottomLeft}};
}

Outline TagOutline(Rect box, int pointLength) {
  const Point bottomLeft(box.Left(), box.Bottom());
  const Point tip(box.Right(), box.Center().V());
  const int shoulder = box.Right() - pointLength;
  return {{bottomLeft, box.TopLeft(), {shoulder, box.Top()}, tip},
          {tip, {shoulder, box.Bottom()}, bottomLeft}};
}

Outline StarOutline(Rect box) {
  const auto at = [box](int h, int v) {  // in thousandths
    return box.TopLeft() + Point(box.Width() * h / 1000, box.Height() * v / 1000);
  };
  return {{at(181, 988), at(261, 626), at(2, 380), at(352, 337), at(498, 0), at(642, 338)},
          {at(642, 338), at(993, 377), at(731, 626), at(801, 990), at(498, 805), at(181, 988)}};
}

Outline OutlineOf(const TreeWin& view, NodeShape shape, Rect box) {
  if (shape == NodeShape::Star) return StarOutline(box);
  return shape == NodeShape::Tag ? TagOutline(box, DrawnTagPoint(view)) : BoxOutline(box);
}

void FillShape(TreeWin& view, NodeShape shape, Rect box, const Outline& outline) {
  const WorldPainter painter = view.Painter();
  painter.Canvas().SetPen({.pattern = platform::Pattern::Hollow});
  if (shape == NodeShape::Star || shape == NodeShape::Tag) {
    painter.DrawPolygon(outline.Whole());
  } else if (view.IsPrinting()) {
    return;
  } else if (shape == NodeShape::Oval) {
    painter.DrawOval(box);
  } else {
    painter.DrawRect(box);
  }
}

void OpenSharedSides(const TreeViewNode& item, NodeShape shape, Outline& outline) {
  if (shape == NodeShape::Star) return;
  if (!item.IsShown()) outline.upperLeft.erase(outline.upperLeft.begin());
  if (shape != NodeShape::Tag && item.MergedContent()) {
    outline.lowerRight.erase(outline.lowerRight.begin());
  }
}

}  // namespace

void SetItemColours(TreeWin& view, const TreeViewNode& item, ItemMode mode) {
  DrawTools tools = view.GetDrawTools();
  if (view.IsPrinting()) {
    UseColors(tools, kWhite, PrintInk(view));
  } else {
    const TreeViewNode* content = item.MergedContent();
    UseScreenColors(tools, content ? *content : item, mode);
  }
  view.SetDrawTools(tools);
}

void DrawNode(TreeWin& view, const TreeViewNode& item, NodeShape shape, Rect box, ItemMode mode) {
  const WorldPainter painter = view.Painter();
  platform::Canvas& canvas = painter.Canvas();
  const platform::ToolsGuard tools(canvas);
  const int penWidth = canvas.Tools().pen.width;
  Outline outline = OutlineOf(view, shape, box);
  FillShape(view, shape, box, outline);

  Color upperLeft = view.IsPrinting() ? PrintInk(view) : GetTreeColor(TreeColor::BoxTop);
  Color lowerRight = view.IsPrinting() ? PrintInk(view) : GetTreeColor(TreeColor::BoxBottom);
  if (mode == ItemMode::Selected) std::swap(upperLeft, lowerRight);
  const auto drawSide = [&](Color color, const std::vector<Point>& side) {
    canvas.SetPen({.color = color, .width = penWidth});
    if (shape == NodeShape::Oval) {
      painter.DrawArc(box, side.back(), side.front());
    } else {
      painter.DrawPolyline(side);
    }
  };
  if (shape != NodeShape::Oval) OpenSharedSides(item, shape, outline);
  drawSide(upperLeft, outline.upperLeft);
  drawSide(lowerRight, outline.lowerRight);

  if (shape == NodeShape::UnderlinedBox) {
    const int level = box.Bottom() + box.Height() / kUnderlineDistanceParts;
    canvas.SetPen({.color = lowerRight, .width = kWidePen});
    painter.DrawLine({box.Right(), level}, {box.Left(), level});
  }
}

int DrawnTagPoint(const TreeWin& view) {
  const int length = TagPointLength(view.FontHeight());
  return view.Mapping().DeviceToWorldSize({length, length}).H();
}

}  // namespace varnolt
