#pragma once

#include "wind/bitmap_button.h"

namespace varnolt {

// A small push button with a picture. It looks pushed in while a press is held over it.
class ToolButton final : public BitmapButton {
 public:
  explicit ToolButton(platform::Window window) : BitmapButton(window) {}

  // A disabled button never looks pushed in, but still reports clicks.
  void SetDisabled(bool disabled) { disabled_ = disabled; }

 private:
  bool OnMouse() override;
  void OnMouseLost() override;
  Relief CurrentRelief() const override { return down_ ? Relief::Sunken : Relief::Raised; }
  void SetDown(bool down);

  bool tracking_ = false;
  bool down_ = false;
  bool disabled_ = false;
};

}  // namespace varnolt
