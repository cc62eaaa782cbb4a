#include "framework/frame_task_win.h"

#include <algorithm>
#include <utility>

#include "framework/bar_dlg_win.h"

namespace varnolt {
namespace {

// A bar must leave the documents more than this, each way.
constexpr int kLeastFreeExtent = 10;
// New windows are placed as if the documents had at least this much room, each way.
constexpr int kLeastPlacementExtent = 100;

// Cuts a bar's place off one edge of `free`.
Rect TakeSlot(Rect& free, DockEdge edge, platform::Size size) {
  Rect slot = free;
  switch (edge) {
    case DockEdge::Top: free.TopRef() = slot.BottomRef() = free.Top() + size.height; break;
    case DockEdge::Bottom: free.BottomRef() = slot.TopRef() = free.Bottom() - size.height; break;
    case DockEdge::Left: free.LeftRef() = slot.RightRef() = free.Left() + size.width; break;
    case DockEdge::Right: free.RightRef() = slot.LeftRef() = free.Right() - size.width; break;
  }
  return slot;
}

Rect Parked(const Rect& home) { return home.Moved({0, -home.Bottom()}); }

// The places that stepped windows, three quarters as large as their room, take along one axis.
struct Steps {
  Steps(int room, int stepSize)
      : extent(room - room / 4),
        step(std::max(stepSize, 1)),
        count((room - extent) / step + 1),
        margin((room - extent) % step / 2) {}

  int Start(int index) const { return margin + index * step; }

  int extent;
  int step;
  int count;
  int margin;
};

Rect ClientRectWithin(const Rect& outer, const platform::SystemMetrics& metrics) {
  Rect client = outer.Inflated(-metrics.border.width, -metrics.border.height);
  client += Rect(0, metrics.captionHeight, -metrics.scrollBar.width, -metrics.scrollBar.height);
  return client;
}

}  // namespace

FrameTaskWin::FrameTaskWin(int argc, char** argv, platform::TaskConfig config)
    : argc_(argc), argv_(argv), config_(std::move(config)) {}

FrameTaskWin::~FrameTaskWin() {
  AbandonWindow();  // now, while the documents and bars that close with it can still call back
  for (const DockedBar& docked : bars_) docked.bar->frame_ = nullptr;
}

void FrameTaskWin::Run() { TaskWin::Run(argc_, argv_, &config_); }

long FrameTaskWin::HandleEvent(platform::Window window, const platform::Event& event) {
  if (event.type == platform::EventType::Size) LayoutBars();
  return TaskWin::HandleEvent(window, event);
}

void FrameTaskWin::DockBar(BarDlgWin& bar, DockKey key) {
  bar.Undock();
  bar.SetFrame(this);
  bar.OnDocked(*this, key);

  DockedBar docked{&bar, key, bar.GetOuterRect()};
  const platform::Size preferred = bar.PreferredSize();
  docked.size = {preferred.width > 0 ? preferred.width : docked.home.Width(),
                 preferred.height > 0 ? preferred.height : docked.home.Height()};
  const auto comesLater = [key](const DockedBar& other) { return key < other.key; };
  bars_.insert(std::ranges::find_if(bars_, comesLater), docked);
  LayoutBars();
}

void FrameTaskWin::UndockBar(BarDlgWin& bar) {
  const auto found = std::ranges::find(bars_, &bar, &DockedBar::bar);
  if (found == bars_.end()) return;
  const DockedBar docked = *found;
  bars_.erase(found);

  bar.Move(docked.home);
  bar.SetFrame(nullptr);
  bar.OnUndocked(*this, docked.key);
  LayoutBars();
}

void FrameTaskWin::LayoutBars() {
  Rect free = GetClientRect();
  // By index: a bar may undock in the size event that moving it brings.
  for (std::size_t index = 0; index < bars_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    const DockedBar docked = bars_[index];
    Rect rest = free;
    const Rect slot = TakeSlot(rest, docked.key.Edge(), docked.size);
    const bool fits =
        rest.Width() > kLeastFreeExtent && rest.Height() > kLeastFreeExtent && !slot.IsEmpty();
    if (fits) free = rest;
    docked.bar->Move(fits ? slot : Parked(docked.home));
  }
  platform::SetDocumentArea(ToPlatform(free));
}

void FrameTaskWin::SetBackground(PictureId picture, platform::TileOrigin origin) {
  LoadBackground(picture, origin);
  LayoutBars();
}

void FrameTaskWin::LoadBackground(PictureId picture, platform::TileOrigin origin) {
  platform::SetBackground(PictureSvg(picture), origin);
}

platform::Size FrameTaskWin::RoomForDocuments() const {
  Rect room = GetClientRect();
  for (const DockedBar& docked : bars_) TakeSlot(room, docked.key.Edge(), docked.size);
  return {std::max(room.Width(), kLeastPlacementExtent),
          std::max(room.Height(), kLeastPlacementExtent)};
}

// Windows step down the diagonal, and each round starts one column further right.
Rect FrameTaskWin::NextWindowRect() {
  const platform::SystemMetrics metrics = platform::GetSystemMetrics();
  const platform::Size room = RoomForDocuments();
  const Steps across(room.width, metrics.cascadeStep.width);
  const Steps down(room.height, metrics.cascadeStep.height);

  const int turn = placementCounter_++;
  const int row = turn % down.count;
  const int column = (turn / down.count + row) % across.count;
  const Rect outer(0, 0, across.extent, down.extent);
  return ClientRectWithin(outer.Moved({across.Start(column), down.Start(row)}), metrics);
}

}  // namespace varnolt
