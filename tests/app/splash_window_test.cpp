/*
 * Shows the splash window, compares its client area with the picture's size and the middle of the
 * screen, and destroys it twice.
 */
#include "app/splash_window.h"

#include <gtest/gtest.h>

#include "resources/pictures.h"
#include "support/window/driver.h"

namespace varnolt {
namespace {

TEST(SplashWindowTest, ShowsItsPictureInTheMiddleOfTheScreenUntilDestroyed) {
  platform::Driver driver;
  ASSERT_TRUE(ShowSplash());
  driver.Settle();

  const platform::Window screen = platform::ScreenWindow();
  const platform::Rect place =
      platform::TranslateRect(TheSplashWindow, screen, platform::GetClientRect(TheSplashWindow));
  EXPECT_EQ(place.GetSize(), platform::PictureSize(PictureSvg(PictureId::Splash)));
  // An odd difference in size cannot be halved exactly, hence the tolerance of one pixel.
  EXPECT_NEAR(place.Center().x, platform::GetClientRect(screen).Center().x, 1);
  EXPECT_NEAR(place.Center().y, platform::GetClientRect(screen).Center().y, 1);

  EXPECT_TRUE(DestroySplash());
  EXPECT_FALSE(driver.Splash());
  // No window is left, so the second call reports false.
  EXPECT_FALSE(DestroySplash());
}

}  // namespace
}  // namespace varnolt
