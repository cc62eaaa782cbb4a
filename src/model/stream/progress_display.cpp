#include "model/stream/progress_display.h"

namespace varnolt {
namespace {

constexpr int kStepsPerFrame = 50;

}  // namespace

ProgressDisplay::ProgressDisplay(PumpProgress& progress, const MessageSource& source)
    : progress_(progress),
      source_(source),
      reached_(source.Progress(PumpProgress::kGaugeTotal)),
      shown_(reached_),
      hasGauge_(reached_ >= 0) {
  progress_.BeginBusy();
  progress_.ShowBusyCursor(frame_);
  if (hasGauge_) progress_.BeginGauge();
}

ProgressDisplay::~ProgressDisplay() {
  progress_.EndBusy();
  if (hasGauge_) progress_.EndGauge();
}

void ProgressDisplay::OnSourceRead() {
  if (!hasGauge_) return;
  if (shown_ < reached_) shown_ = reached_ - 1;
  reached_ = source_.Progress(PumpProgress::kGaugeTotal);
}

void ProgressDisplay::OnStep(bool troubled) {
  if (++steps_ < kStepsPerFrame) return;
  steps_ = 0;
  frame_ = (frame_ + 1) % PumpProgress::kBusyFrames;
  progress_.ShowBusyCursor(frame_);
  if (hasGauge_ && reached_ > shown_) progress_.SetGauge(++shown_, troubled);
  progress_.ProcessEvents();
}

void ProgressDisplay::Complete(bool troubled) {
  while (hasGauge_ && shown_ < PumpProgress::kGaugeTotal) {
    progress_.SetGauge(++shown_, troubled);
    progress_.ProcessEvents();
  }
}

}  // namespace varnolt
