#include "app/window_progress.h"

#include "resources/pictures.h"

namespace varnolt {

bool WindowProgress::IsDue(Clock::time_point& last) {
  constexpr std::chrono::milliseconds kFrameTime(40);
  const Clock::time_point now = Clock::now();
  if (now - last < kFrameTime) return false;
  last = now;
  return true;
}

void WindowProgress::BeginBusy() {
  formerCursor_ = platform::GetCursor(window_);
  trap_.emplace(window_);
}

void WindowProgress::ShowBusyCursor(int frame) {
  if (IsDue(lastCursor_)) platform::SetCursor(window_, ToPlatform(BusyCursor(frame)));
}

void WindowProgress::EndBusy() {
  platform::SetCursor(window_, formerCursor_);
  trap_.reset();
}

void WindowProgress::BeginGauge() {
  if (statusBar_) statusBar_->ClearGauge();
}

void WindowProgress::SetGauge(int value, bool troubled) {
  if (statusBar_) statusBar_->SetGauge(value, kGaugeTotal, troubled);
}

void WindowProgress::EndGauge() {
  if (statusBar_) statusBar_->ClearMessage();
}

// A command in mid-stream could start a second pump, or close the model that is being read.
void WindowProgress::ProcessEvents() {
  if (IsDue(lastEvents_)) platform::ProcessEvents(platform::UserInput::Wait);
}

}  // namespace varnolt
