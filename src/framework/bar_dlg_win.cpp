#include "framework/bar_dlg_win.h"

namespace varnolt {

BarDlgWin::BarDlgWin(DialogId id, Modality modality) : ResDlgWin(id, modality) {
  AddEndHook([this](EndCode) { Undock(); });
}

BarDlgWin::~BarDlgWin() { Undock(); }

void BarDlgWin::Activate(bool on) {
  if (on == activated_) return;
  activated_ = on;
  UpdateRole();
  if (!on) return;

  Disable();
  enablePending_ = true;
  platform::PostCall([bar = WindowRef<BarDlgWin>(this)] {
    if (bar && bar->enablePending_) bar->Enable();
  });
}

void BarDlgWin::Enable(bool enable) {
  enablePending_ = false;
  ResDlgWin::Enable(enable);
}

void BarDlgWin::SetFrame(FrameTaskWin* frame) {
  frame_ = frame;
  UpdateRole();
}

void BarDlgWin::Undock() {
  if (frame_) frame_->UndockBar(*this);
}

// A bar that is ending stays in the frame, so that it does not flash up as a window of its own.
void BarDlgWin::UpdateRole() {
  if (!HasEnded()) platform::SetBar(GetWindow(), activated_ || frame_);
}

}  // namespace varnolt
