#pragma once

#include "framework/base_win.h"

namespace varnolt {

class ViewPort;

// Interprets one kind of mouse gesture in a tree view.
class MouseTracker {
 public:
  explicit MouseTracker(ViewPort& view) : view_(view) {}
  MouseTracker(const MouseTracker&) = delete;
  MouseTracker& operator=(const MouseTracker&) = delete;
  virtual ~MouseTracker() = default;

  // Each returns whether the tracker's work is finished, so that the view should replace it.
  virtual bool OnButtonDown(const MouseEvent& mouse) = 0;
  virtual bool OnMouseMove(const MouseEvent& mouse) = 0;
  virtual bool OnButtonUp(const MouseEvent& mouse) = 0;
  virtual bool OnDoubleClick(const MouseEvent& /*mouse*/) { return false; }

  // Gives up the gesture under way, if any, and waits for the next.
  virtual void Abandon() = 0;

 protected:
  ViewPort& View() const { return view_; }

 private:
  ViewPort& view_;
};

}  // namespace varnolt
