/*
 * Shows the start-up picture and takes it away again, keeping at most one such window in
 * TheSplashWindow.
 */
#include "app/splash_window.h"

#include <utility>

#include "platform/gui/window.h"
#include "resources/pictures.h"

namespace varnolt {

bool ShowSplash() {
  DestroySplash();
  TheSplashWindow = platform::CreateSplash(PictureSvg(PictureId::Splash));
  return static_cast<bool>(TheSplashWindow);
}

bool DestroySplash() {
  // The handle is cleared before the window closes, so a second call finds none.
  const platform::Window splash = std::exchange(TheSplashWindow, {});
  const bool showing = platform::IsOpen(splash);
  platform::CloseWindow(splash);
  return showing;
}

}  // namespace varnolt
