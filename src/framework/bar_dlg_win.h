#pragma once

#include "framework/frame_task_win.h"
#include "framework/res_dlg_win.h"

namespace varnolt {

// A modeless dialog that docks in the frame, and undocks when it ends.
//
//   auto& shelf = NewWindow<ShelfWin>(...);
//   shelf.Run();
//   frame.DockBar(shelf, DockEdge::Top);
class BarDlgWin : public ResDlgWin {
 public:
  explicit BarDlgWin(DialogId id, Modality modality = Modality::Modeless);
  ~BarDlgWin() override;

  // Null while it is not docked.
  FrameTaskWin* Frame() const { return frame_; }

  // Where positive, docking takes these in place of the template's measures.
  platform::Size PreferredSize() const { return preferredSize_; }
  void SetPreferredSize(platform::Size size) { preferredSize_ = size; }

  // For Init. From now on a click on the bar leaves the active window active. The bar is disabled
  // until events are next taken, unless Enable settles the matter first.
  void Activate(bool on);
  void Enable(bool enable = true) override;

  void OnDestroy() override { Undock(); }
  virtual void OnDocked(FrameTaskWin& /*frame*/, DockKey /*key*/) {}
  virtual void OnUndocked(FrameTaskWin& /*frame*/, DockKey /*key*/) {}

 private:
  friend class FrameTaskWin;

  void SetFrame(FrameTaskWin* frame);
  void Undock();
  void UpdateRole();

  FrameTaskWin* frame_ = nullptr;
  platform::Size preferredSize_;
  bool activated_ = false;
  bool enablePending_ = false;
};

}  // namespace varnolt
