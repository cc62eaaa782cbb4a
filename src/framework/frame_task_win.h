#pragma once

#include <vector>

#include "framework/task_win.h"
#include "resources/pictures.h"

namespace varnolt {

class BarDlgWin;
class DocScreenWin;

enum class DockEdge { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// Where a bar docks. Bars take their room in the order of their keys: by rank, then by edge.
class DockKey {
 public:
  constexpr DockKey(DockEdge edge, int rank = 0) : rank_(rank), edge_(edge) {}

  constexpr DockEdge Edge() const { return edge_; }
  constexpr bool operator<(DockKey other) const {
    return rank_ != other.rank_ ? rank_ < other.rank_ : edge_ < other.edge_;
  }

 private:
  int rank_;
  DockEdge edge_;
};

// The task window as a frame: bars along its edges, and the documents in what they leave.
class FrameTaskWin : public TaskWin {
 public:
  FrameTaskWin(int argc, char** argv, platform::TaskConfig config);
  ~FrameTaskWin() override;

  // May be changed until Run.
  platform::TaskConfig& Config() { return config_; }
  // Returns once the frame has been closed.
  void Run();

  // The bar must be open. It undocks by itself when it ends.
  void DockBar(BarDlgWin& bar, DockKey key);
  void UndockBar(BarDlgWin& bar);
  // Also done before each OnSize. A bar that would leave the documents no room is parked out of
  // sight.
  void LayoutBars();

  // Tiles the picture behind the documents, and lays the frame out; PictureId::None takes it away.
  void SetBackground(PictureId picture,
                     platform::TileOrigin origin = platform::TileOrigin::TopLeft);
  // These two change the picture alone.
  static void LoadBackground(PictureId picture, platform::TileOrigin origin);
  static void ResetBackground() { LoadBackground(PictureId::None, platform::TileOrigin::TopLeft); }

  // The client rectangle for the next document window. Each call steps on from the last.
  Rect NextWindowRect();

  // A document window has been created, or is being destroyed.
  virtual void AddChildWin(DocScreenWin& /*window*/) {}
  virtual void RemoveChildWin(DocScreenWin& /*window*/) {}

 protected:
  long HandleEvent(platform::Window window, const platform::Event& event) override;

 private:
  struct DockedBar {
    BarDlgWin* bar;
    DockKey key;
    Rect home;  // where it lay when it was docked
    platform::Size size;
  };

  platform::Size RoomForDocuments() const;

  int argc_;
  char** argv_;
  platform::TaskConfig config_;
  std::vector<DockedBar> bars_;  // by key
  int placementCounter_ = 0;
};

}  // namespace varnolt
