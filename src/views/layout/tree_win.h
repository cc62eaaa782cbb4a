#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "framework/doc_screen_win.h"
#include "model/model.h"
#include "views/layout/direction.h"
#include "views/layout/label_metrics.h"
#include "views/layout/node_list.h"
#include "views/layout/scrolling.h"
#include "views/layout/visited_ring.h"
#include "views/layout/world_painter.h"

namespace varnolt {

// Trees are laid out twice: at full size to choose the zoom, then with the text as it is drawn.
enum class LayoutPass { BaseFont, ZoomedFont };

// A window onto the item trees of one model: it holds the items, gives them what they measure and
// draw with, and zooms and scrolls over them. It neither follows nor edits the model.
class TreeWin : public DocScreenWin, public ViewItemFactory<ViewNode> {
 public:
  TreeWin(FrameTaskWin& controller, const Rect& clientRect, std::string_view title,
          const platform::WindowStyle& style, PictureId icon, varnolt::Model& model);
  // The same model, layout and zoom over a window that exists; it has no items yet.
  TreeWin(const TreeWin& other, platform::Window window);

  // ---- Items

  varnolt::Model& Model() const { return model_; }
  ViewType Orientation() const { return viewType_; }
  NodeList& RootViewNodes() { return roots_; }
  const NodeList& RootViewNodes() const { return roots_; }
  // Encloses all root items.
  Rect GetTreeExtent() const { return treeExtent_; }

  std::unique_ptr<ViewNode> NewViewItem(NodeKind kind) const override;
  bool ExpandNewItem(ViewNode& item) override;

  virtual void Relayout(bool scrollToSelection) = 0;

  // ---- Selection

  ViewNode* SelectedNode() const { return selection_.Get(); }
  // Null selects the view's default item.
  virtual void SelectNode(ViewNode* item) = 0;

  InsertMode ModeForDirection(Direction direction) const;
  Direction DirectionForMode(InsertMode mode) const;

  // Restarts the trail of sideways moves at the item, and anchors them to its depth.
  void ResetHistory(ViewNode* item);
  ViewNode* HistoryStep(InsertMode move) { return visited_.Step(move); }
  void HistoryPush(InsertMode move, ViewNode* item) { visited_.Push(move, item); }
  int NavigationAnchor() const { return navigationAnchor_; }

  // ---- Zoom and scrolling

  const WorldMapping& Mapping() const { return mapping_; }
  Rect GetDeviceRect() const { return mapping_.DeviceRect(); }
  Rect GetVisibleRect() const { return mapping_.VisibleRect(); }
  // What the visible rectangle may move in.
  Rect WorldBounds() const { return worldBounds_; }

  bool SetDeviceRect(Rect device) { return mapping_.SetDeviceRect(device); }
  // Zooms to the rectangle, as far as ApplyZoomRules allows. A negative right or bottom stands for
  // that of the bounds. Returns whether it was taken as given. The caller lays out again.
  bool SetVisibleWorldRect(Rect requested);

  // Moves the picture within the bounds, without repainting. Returns how far it went.
  Point ScrollBy(Point shift);
  void Scroll(platform::ScrollBar bar, ScrollInfo scroll);
  // Centres the selection on each axis on which it is out of sight. Returns whether it was.
  bool ScrollToSelection();
  void UpdateScrollBars();

  // ---- Fonts and measures

  // Selects the text size at full scale, or at the present zoom.
  void ScaleFont(LayoutPass font);
  // Measures the base font; to be called when it or the tree spacing has changed.
  void ComputeLabelMetrics();
  LayoutPass CurrentLayoutPass() const { return layoutPass_; }

  // In world units.
  int NodeHeight() const { return labels_.nodeHeight; }
  int ConnectorSize() const { return labels_.connectorSize; }
  int LabelWidth(NodeKind kind) const { return labels_.labelWidths[KindToLabelIndex(kind)]; }
  Point GetSpacing(ViewType type) const;

  // In device units, of the selected font. Widths are remembered.
  int FontHeight() const { return FontHeightOf(GetFontMetrics()); }
  int TextWidth(const String& text);
  int BaseTextWidth(const String& text);

  // ---- Drawing

  // On the window, or on the page that SetWindow has put in its place.
  WorldPainter Painter() const { return {GetCanvas(), mapping_}; }
  // Whether items are drawn in black and white, for a page or its preview.
  bool IsPrinting() const { return printing_; }
  // Between two opposite corners in device coordinates; drawing it again takes it away.
  void DrawRubberBand(Point corner, Point opposite);

  void OnCreate() override;
  void OnSize(int width, int height) override;
  void OnHScroll(ScrollInfo scroll) override { Scroll(platform::ScrollBar::Horizontal, scroll); }
  void OnVScroll(ScrollInfo scroll) override { Scroll(platform::ScrollBar::Vertical, scroll); }

 protected:
  // These set the field and nothing else.
  void SetSelection(ViewNode* item) { selection_ = item; }
  void SetViewType(ViewType type) { viewType_ = type; }
  void SetTreeExtent(Rect extent) { treeExtent_ = extent; }
  void SetWorldBounds(Rect bounds) { worldBounds_ = bounds; }
  void SetMapping(const WorldMapping& mapping) { mapping_ = mapping; }
  void SetPrinting(bool on) { printing_ = on; }
  // Meanwhile size events are ignored, and scrolling paints nothing.
  void SetInRelayout(bool on) { inRelayout_ = on; }

  // Selects the font that the items are about to be measured with.
  void BeginLayoutPass(LayoutPass pass);
  // The zoomed font, but no larger than the boxes were made for.
  void SelectPaintFont();

 private:
  using TextWidths = std::unordered_map<String, int>;

  ScrollAxis ScrollAxisFor(platform::ScrollBar bar) const;
  void SetTextSize(int size);
  int TextWidthAt(int size, const String& text);

  varnolt::Model& model_;
  ViewType viewType_ = ViewType::HorizontalTree;
  NodeList roots_;
  Rect treeExtent_;

  ItemRef selection_;
  VisitedRing visited_;
  int navigationAnchor_ = 0;

  WorldMapping mapping_;
  Rect worldBounds_;
  bool printing_ = false;
  bool inRelayout_ = false;

  LabelMetrics labels_;
  LayoutPass layoutPass_ = LayoutPass::BaseFont;
  std::optional<double> measuredTextSize_;  // of the last zoomed pass, at full scale
  std::map<int, TextWidths> textWidths_;    // by text size
};

}  // namespace varnolt
