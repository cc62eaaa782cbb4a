#pragma once

#include <chrono>
#include <optional>

#include "app/status_bar_win.h"
#include "model/stream/pump_progress.h"
#include "platform/gui/window.h"

namespace varnolt {

// Shows a running pump as a busy cursor over a window and a gauge in the status bar, if there is
// one.
class WindowProgress : public PumpProgress {
 public:
  WindowProgress(platform::Window window, StatusBarWin* statusBar)
      : window_(window), statusBar_(statusBar) {}

  void BeginBusy() override;
  void ShowBusyCursor(int frame) override;
  void EndBusy() override;

  void BeginGauge() override;
  void SetGauge(int value, bool troubled) override;
  void EndGauge() override;

  void ProcessEvents() override;

 private:
  using Clock = std::chrono::steady_clock;

  // A pump steps far faster than an eye can follow, and drawing each step would take longer than
  // the work. Returns whether a frame's time has passed since `last`, which it then renews.
  static bool IsDue(Clock::time_point& last);

  platform::Window window_;
  WindowRef<StatusBarWin> statusBar_;
  platform::Cursor formerCursor_;
  std::optional<platform::MouseTrap> trap_;
  Clock::time_point lastCursor_;
  Clock::time_point lastEvents_ = Clock::now();
};

}  // namespace varnolt
