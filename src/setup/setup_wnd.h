#pragma once

#include "platform/gui/event.h"
#include "setup/bitmap_dc.h"

namespace vtdsetup {

// The frame that covers the desktop behind the pages. It runs the whole setup once it shows, and
// then closes.
class SetupWnd {
 public:
  // Shows the frame and handles events until it has been closed.
  void Run();

 private:
  void OnEvent(platform::Window window, const platform::Event& event);
  void OnCreate(platform::Window window);
  void OnStartSetup();
  void OnPaint(const platform::Rect& area) const;
  void OnDestroy();

  platform::Window window_;
  BitmapDC tile_;
  BitmapDC centerpiece_;
};

}  // namespace vtdsetup
