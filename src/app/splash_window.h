#pragma once

#include "platform/gui/event.h"

// The picture that shows, centred and above everything, while the program starts.

namespace varnolt {

// Null while it does not show.
inline platform::Window TheSplashWindow;

// Needs a platform::Application, but no task window. Returns whether the window could be made.
bool ShowSplash();
// Returns whether there was one to take away.
bool DestroySplash();

}  // namespace varnolt
