/*
 * Keeps the view state that tree layouts and painting depend on: view type, mapping, fonts, label
 * metrics and navigation history. A layout pass begins with BeginLayoutPass, which selects the
 * font that TextWidth then measures with. SelectPaintFont later uses the size recorded there to
 * choose a font that fits the boxes.
 */
#include "views/layout/tree_win.h"

#include <algorithm>

#include "views/layout/view_tree.h"
#include "views/prefs.h"

namespace varnolt {
namespace {

constexpr Rect kFirstWorldBounds(-4000, -3000, 4000, 3000);
// The padding of a label takes up this much.
constexpr double kTextSizeTolerance = 1.04;

int BaseTextSize() { return std::max(ThePrefs.maxTextSize, 1); }

}  // namespace

TreeWin::TreeWin(FrameTaskWin& controller, const Rect& clientRect, std::string_view title,
                 const platform::WindowStyle& style, PictureId icon, varnolt::Model& model)
    : DocScreenWin(controller, clientRect, title, style, icon), model_(model) {}

// Copies what determines the picture. The navigation history, the cached text widths and the
// measured text size are not carried over.
TreeWin::TreeWin(const TreeWin& other, platform::Window window)
    : DocScreenWin(other, window),
      model_(other.model_),
      viewType_(other.viewType_),
      mapping_(other.mapping_),
      worldBounds_(other.worldBounds_),
      labels_(other.labels_) {}

void TreeWin::OnCreate() {
  DocScreenWin::OnCreate();
  viewType_ = ThePrefs.newViewType;
  worldBounds_ = kFirstWorldBounds;
  SetDeviceRect(GetClientRect());
  // The visible world starts out as the same rectangle as the device, which must be set first
  // because it is read back here.
  SetVisibleWorldRect(GetDeviceRect());
  SetFont({.size = BaseTextSize()});
}

std::unique_ptr<ViewNode> TreeWin::NewViewItem(NodeKind kind) const {
  return varnolt::NewViewItem(viewType_, kind);
}

bool TreeWin::ExpandNewItem(ViewNode& item) { return ExpandViewNode(*this, item); }

InsertMode TreeWin::ModeForDirection(Direction direction) const {
  return varnolt::ModeForDirection(viewType_, direction);
}

Direction TreeWin::DirectionForMode(InsertMode mode) const {
  return varnolt::DirectionForMode(viewType_, mode);
}

void TreeWin::ResetHistory(ViewNode* item) {
  visited_.Reset(item);
  // Stores the item's centre in depth, which later sideways moves aim for; without an item it is
  // 0.
  navigationAnchor_ = item ? AxesOf(viewType_).Turn(item->GetBox()).Center().H() : 0;
}

void TreeWin::SetTextSize(int size) {
  Font font = GetCanvas().Tools().font;
  font.size = std::max(size, 1);
  SetFont(font);
}

void TreeWin::ScaleFont(LayoutPass font) {
  const int base = BaseTextSize();
  SetTextSize(font == LayoutPass::BaseFont ? base : mapping_.ScaledTextSize(base));
}

void TreeWin::BeginLayoutPass(LayoutPass pass) {
  layoutPass_ = pass;
  ScaleFont(pass);
  measuredTextSize_.reset();
  if (pass == LayoutPass::ZoomedFont && viewType_ != ViewType::IndentedList) {
    // Must follow ScaleFont, because it records the size just selected, divided by the scale. In
    // other passes and in indented lists it stays empty, and SelectPaintFont then applies no cap.
    measuredTextSize_ = GetCanvas().Tools().font.size / mapping_.Scale();
  }
}

// Fitting the tree after the zoomed pass changes the scale once more, and with it the text size.
void TreeWin::SelectPaintFont() {
  int size = mapping_.ScaledTextSize(BaseTextSize());
  // Text measured at size 12 and scale 0.8 is recorded as 15. If fitting lowers the scale to 0.6,
  // the cap is 15 * 0.6 * 1.04 = 9.36, cut to 9, so a scaled size of 10 would be reduced to keep
  // labels inside their boxes.
  if (measuredTextSize_) {
    size = std::min(size,
                    static_cast<int>(*measuredTextSize_ * mapping_.Scale() * kTextSizeTolerance));
  }
  SetTextSize(size);
}

void TreeWin::ComputeLabelMetrics() {
  // Cached widths are keyed by size and text alone, so they have to go when anything else about
  // the font may have changed.
  textWidths_.clear();
  ScaleFont(LayoutPass::BaseFont);
  labels_ = LabelMetrics::Measure(GetCanvas());
  ScaleFont(LayoutPass::ZoomedFont);
}

Point TreeWin::GetSpacing(ViewType type) const {
  return type == ViewType::IndentedList ? Point(labels_.gap.H(), 0) : labels_.gap;
}

int TreeWin::TextWidth(const String& text) {
  return TextWidthAt(GetCanvas().Tools().font.size, text);
}

int TreeWin::BaseTextWidth(const String& text) { return TextWidthAt(BaseTextSize(), text); }

int TreeWin::TextWidthAt(int size, const String& text) {
  // One lookup both finds and reserves the entry, so a text is measured only once per size until
  // the cache is cleared.
  const auto [entry, isNew] = textWidths_[size].try_emplace(text);
  if (isNew) {
    const platform::ToolsGuard tools(GetCanvas());
    SetTextSize(size);
    entry->second = GetCanvas().TextWidth(text);
  }
  return entry->second;
}

void TreeWin::DrawRubberBand(Point corner, Point opposite) {
  const platform::ToolsGuard tools(GetCanvas());
  DrawTools band;
  band.pen.pattern = platform::Pattern::Dotted;
  band.brush.pattern = platform::Pattern::Hollow;
  // With Xor, drawing the same rectangle a second time removes it, so a caller has to repeat the
  // same corners to erase the band.
  band.mode = DrawMode::Xor;
  SetDrawTools(band);
  DrawRect(Rect::Spanning(corner, opposite));
}

}  // namespace varnolt
