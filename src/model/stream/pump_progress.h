#pragma once

namespace varnolt {

// Shows the user that a pump is running over a window, and keeps the program responsive meanwhile.
class PumpProgress {
 public:
  static constexpr int kBusyFrames = 19;
  static constexpr int kGaugeTotal = 100;

  virtual ~PumpProgress() = default;

  // Remembers the window's cursor and keeps the mouse to the window, until EndBusy.
  virtual void BeginBusy() = 0;
  // `frame` counts from 0 to kBusyFrames - 1, and round again.
  virtual void ShowBusyCursor(int frame) = 0;
  virtual void EndBusy() = 0;

  // The gauge is used only for a source that knows its progress.
  virtual void BeginGauge() = 0;
  // `value` is out of kGaugeTotal; `troubled` once there has been an error or a warning.
  virtual void SetGauge(int value, bool troubled) = 0;
  virtual void EndGauge() = 0;

  // Lets pending events through. None of them may start another pump.
  virtual void ProcessEvents() = 0;
};

}  // namespace varnolt
