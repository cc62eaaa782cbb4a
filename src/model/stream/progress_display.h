#pragma once

#include "model/stream/message_ends.h"
#include "model/stream/pump_progress.h"

namespace varnolt {

// Paces the busy cursor and the gauge for one run of the pump, and puts both away when it ends.
class ProgressDisplay {
 public:
  ProgressDisplay(PumpProgress& progress, const MessageSource& source);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void OnSourceRead();
  void OnStep(bool troubled);
  // Runs the gauge up to its end.
  void Complete(bool troubled);

 private:
  PumpProgress& progress_;
  const MessageSource& source_;
  int reached_;
  int shown_;
  bool hasGauge_;
  int steps_ = 0;
  int frame_ = 0;
};

}  // namespace varnolt
