#pragma once

#include "resources/pictures.h"
#include "wind/control_painting.h"
#include "wind/custom_control.h"

namespace varnolt {

// A bevelled face with a picture in its middle. A latched one has a second bevel inside the first.
class BitmapButton : public CustomControl {
 public:
  PictureId Bitmap() const { return bitmap_; }
  void SetBitmap(PictureId bitmap);
  bool IsLatched() const { return latched_; }
  void SetLatched(bool latched);

 protected:
  using CustomControl::CustomControl;

  virtual Relief CurrentRelief() const = 0;

 private:
  void Paint(platform::Canvas& canvas, const platform::Rect& invalid) override;

  PictureId bitmap_ = PictureId::None;
  bool latched_ = false;
};

}  // namespace varnolt
