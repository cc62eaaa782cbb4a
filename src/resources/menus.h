#pragma once

#include "platform/gui/menu_template.h"

namespace varnolt {

// The one menu bar of the frame and of every document window, with its accelerators.
platform::MenuBar MainMenuBar();

}  // namespace varnolt
